// Footnotes and endnotes that came in from Word and RTF files go out through
// both exports as notes (Word's notes parts, RTF's note groups) at their
// references, numbered as the pane numbers them, and come back as the pane
// showed them, through the pane's own format too; a note that lost its
// reference or its text goes out as the text that is left. LibreOffice,
// where it is installed, puts the exports' notes at the page's foot and
// the document's end.

#include "app/documents/document_files.h"
#include "app/documents/text_control/document_text_control.h"
#include "app/documents/word/zip_package.h"
#include "tests/app/documents/raised_texts.h"
#include "tests/support/deadline.h"
#include "tests/support/file_bytes.h"
#include "tests/support/pdf_words.h"
#include "tests/support/qstring_printer.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/widget_application.h"

#include <QByteArray>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <utility>

// Its own namespace: the file is compiled in one unit with others.
namespace exported_notes_test {
namespace {

using documents::DocumentTextControl;

QString fixture(const char* name) { return QStringLiteral(TRELLISANDE_DOCUMENT_FIXTURES "/") + name; }

// The footnotes and endnotes as they come in from LibreOffice's Word and RTF files.
const QString kNotedText = QStringLiteral("Relays close1 when powered and openi again.\n"
                                          "Contacts wear2 and ageii.\n"
                                          "________________\n"
                                          "1\tWithin ten milliseconds.\n"
                                          "2\tSilver oxide builds up.\n"
                                          "________________\n"
                                          "i\tOnce the coil is cut.\n"
                                          "Springs pull them back.\n"
                                          "ii\tSee the maker's sheet.");
const QString kNotedRaised = QStringLiteral("1|i|2|ii|1|2|i|ii");

struct Export {
    documents::DocumentFileFormat format;
    const char* file;
};
constexpr Export kExports[] = {{documents::kWordXmlFormat, "exported.docx"},
                               {documents::kRichTextFormat, "exported.rtf"}};

QByteArray packagePart(const QString& file, const char* part) {
    documents::ZipPackageReader package(testing_support::fileBytes(file));
    return package.read(QString::fromLatin1(part)).bytes;
}

int countOf(const QString& text, const QString& pattern) {
    return int(text.count(QRegularExpression(pattern)));
}

// What the written file holds: its references, the notes' own marks and
// the notes, each of its kind, and where the notes' words stand.
struct WrittenNotes {
    int footnoteReferences = 0;
    int endnoteReferences = 0;
    int footnotes = 0;
    int endnotes = 0;
    bool notesInTheirParts = false;  // a note's words only where its notes are
};

WrittenNotes writtenNotes(const QString& file, documents::DocumentFileFormat format) {
    WrittenNotes written;
    if (format == documents::kWordXmlFormat) {
        const QString body = QString::fromUtf8(packagePart(file, "word/document.xml"));
        const QString footnotes = QString::fromUtf8(packagePart(file, "word/footnotes.xml"));
        const QString endnotes = QString::fromUtf8(packagePart(file, "word/endnotes.xml"));
        written.footnoteReferences = countOf(body, "<w:footnoteReference w:id=\"[1-9]");
        written.endnoteReferences = countOf(body, "<w:endnoteReference w:id=\"[1-9]");
        written.footnotes = countOf(footnotes, "<w:footnote w:id=\"[1-9]\\d*\">.*?<w:footnoteRef/>");
        written.endnotes = countOf(endnotes, "<w:endnote w:id=\"[1-9]\\d*\">.*?<w:endnoteRef/>");
        written.notesInTheirParts = !body.contains("milliseconds") && footnotes.contains("milliseconds") &&
                                    endnotes.contains("maker") && countOf(footnotes, "w:type=\"separator\"") == 1;
        return written;
    }
    const QString rtf = QString::fromLatin1(testing_support::fileBytes(file));
    written.footnoteReferences = countOf(rtf, "\\\\chftn\\{\\\\footnote\\\\plain");
    written.endnoteReferences = countOf(rtf, "\\\\chftn\\{\\\\footnote\\\\ftnalt");
    written.footnotes = countOf(rtf, "\\{\\\\footnote\\\\plain[^\\n]*\\n\\\\pard[^{]*\\{[^}]*\\\\chftn\\}");
    written.endnotes = countOf(rtf, "\\{\\\\footnote\\\\ftnalt\\\\plain[^\\n]*\\n\\\\pard[^{]*\\{[^}]*\\\\chftn\\}");
    written.notesInTheirParts = countOf(rtf, "\\{\\\\footnote[^}]*\\{[^}]*\\}[^}]*milliseconds") == 1 &&
                                rtf.contains("\\fet2") && !rtf.contains("________________");
    return written;
}

std::string describe(const WrittenNotes& notes) {
    return "references " + std::to_string(notes.footnoteReferences) + "+" + std::to_string(notes.endnoteReferences) +
           ", notes " + std::to_string(notes.footnotes) + "+" + std::to_string(notes.endnotes) +
           (notes.notesInTheirParts ? ", in their parts" : ", in the text");
}

class ExportedNotes : public testing::Test {
protected:
    void SetUp() override { testing_support::ensureWidgetApplication(); }
    QString path(const char* name) const { return QString::fromStdString(m_folder.file(name)); }

    testing_support::TemporaryFolder m_folder;
};

// Each fixture through each export, and that export read back and written
// again: real notes each time, and the pane as it was.
TEST_F(ExportedNotes, GoOutAsNotesAndComeBackAsThePaneShowedThem) {
    for (const auto& [file, format] : {std::pair{"word_footnotes_endnotes.docx", documents::kWordXmlFormat},
                                       std::pair{"word_footnotes_endnotes.rtf", documents::kRichTextFormat}}) {
        DocumentTextControl control;
        ASSERT_EQ(control.Load(fixture(file), 0, format).number, 0) << file;
        ASSERT_EQ(control.toPlainText(), kNotedText) << file;
        for (const Export& exported : kExports) {
            SCOPED_TRACE(std::string(file) + " as " + exported.file);
            ASSERT_EQ(control.Save(path(exported.file), 0, exported.format).number, 0);
            EXPECT_EQ(describe(writtenNotes(path(exported.file), exported.format)),
                      "references 2+2, notes 2+2, in their parts");
            DocumentTextControl read;
            ASSERT_EQ(read.Load(path(exported.file), 0, exported.format).number, 0);
            EXPECT_EQ(read.toPlainText(), kNotedText);
            EXPECT_EQ(testing_support::RaisedTexts(*read.document()), kNotedRaised);
            ASSERT_EQ(read.Save(path("again"), 0, exported.format).number, 0);
            EXPECT_EQ(describe(writtenNotes(path("again"), exported.format)),
                      "references 2+2, notes 2+2, in their parts");
        }
    }
}

// Saved in the pane's own format and opened again, the notes still go out as notes.
TEST_F(ExportedNotes, StayNotesThroughThePanesOwnFormat) {
    DocumentTextControl control;
    ASSERT_EQ(control.Load(fixture("word_footnotes_endnotes.docx"), 0, documents::kWordXmlFormat).number, 0);
    ASSERT_EQ(control.Save(path("own"), 0, DocumentTextControl::kOwnFormat).number, 0);
    DocumentTextControl reopened;
    ASSERT_EQ(reopened.Load(path("own"), 0, DocumentTextControl::kOwnFormat).number, 0);
    for (const Export& exported : kExports) {
        SCOPED_TRACE(exported.file);
        ASSERT_EQ(reopened.Save(path(exported.file), 0, exported.format).number, 0);
        EXPECT_EQ(describe(writtenNotes(path(exported.file), exported.format)),
                  "references 2+2, notes 2+2, in their parts");
    }
}

// Word's numbering of its notes (upper-case Roman footnotes, endnotes in
// upper-case letters from C) goes out with them and numbers them again so.
TEST_F(ExportedNotes, KeepTheNumberingThePaneShows) {
    DocumentTextControl control;
    ASSERT_EQ(control.Load(fixture("word_notes_drawn.docx"), 0, documents::kWordXmlFormat).number, 0);
    const QString shown = testing_support::RaisedTexts(*control.document());
    ASSERT_TRUE(shown.startsWith("I|C|II|D|")) << shown.toStdString();
    for (const Export& exported : kExports) {
        SCOPED_TRACE(exported.file);
        ASSERT_EQ(control.Save(path(exported.file), 0, exported.format).number, 0);
        if (exported.format == documents::kWordXmlFormat) {
            const QString section = QString::fromUtf8(packagePart(path(exported.file), "word/document.xml"));
            EXPECT_TRUE(section.contains("<w:footnotePr><w:numFmt w:val=\"upperRoman\"/><w:numStart w:val=\"1\"/>"));
            EXPECT_TRUE(section.contains("<w:endnotePr><w:numFmt w:val=\"upperLetter\"/><w:numStart w:val=\"3\"/>"));
        } else {
            const QByteArray rtf = testing_support::fileBytes(path(exported.file));
            EXPECT_TRUE(rtf.contains("\\ftnnruc\\ftnstart1\\aftnnauc\\aftnstart3")) << rtf.left(600).toStdString();
        }
        DocumentTextControl read;
        ASSERT_EQ(read.Load(path(exported.file), 0, exported.format).number, 0);
        EXPECT_TRUE(testing_support::RaisedTexts(*read.document()).startsWith("I|C|II|D|"));
    }
}

// A reference deleted leaves its note's paragraphs as text, under the rule
// they stood under; a note's text deleted leaves its reference's mark as
// text; the other notes go out as notes, numbered anew as word processors number them.
TEST_F(ExportedNotes, ANoteWithoutItsReferenceOrTextGoesOutAsTheTextLeft) {
    for (const Export& exported : kExports) {
        SCOPED_TRACE(exported.file);
        DocumentTextControl control;
        ASSERT_EQ(control.Load(fixture("word_footnotes_endnotes.docx"), 0, documents::kWordXmlFormat).number, 0);
        QTextCursor edit(control.document());
        const QString text = control.toPlainText();
        edit.setPosition(int(text.indexOf("close1")) + 5);
        edit.deleteChar();  // the first footnote's reference
        edit.setPosition(int(control.toPlainText().indexOf("ii\tSee")));
        edit.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        edit.removeSelectedText();  // the second endnote's text
        edit.deletePreviousChar();
        const QString left = control.toPlainText();
        ASSERT_EQ(control.Save(path(exported.file), 0, exported.format).number, 0);
        EXPECT_EQ(describe(writtenNotes(path(exported.file), exported.format)),
                  "references 1+1, notes 1+1, in the text");
        DocumentTextControl read;
        ASSERT_EQ(read.Load(path(exported.file), 0, exported.format).number, 0);
        const QString back = read.toPlainText();
        for (const char* words : {"close when", "ageii.", "1\tWithin ten milliseconds.", "Silver oxide builds up.",
                                  "Springs pull them back."}) {
            EXPECT_TRUE(back.contains(QString::fromUtf8(words))) << words << "\n" << back.toStdString();
        }
        EXPECT_EQ(back.count("________________"), left.count("________________") + 1) << back.toStdString();
    }
}

// A line typed after the last note and a document inserted after it are the
// body's: both exports write them after the text's last paragraph, in their
// look, and the notes go out with their own paragraphs alone.
TEST_F(ExportedNotes, WhatComesAfterTheNotesGoesOutInTheText) {
    const QString inserted = path("inserted.rtf");
    ASSERT_TRUE(testing_support::writeFileBytes(
        inserted, "{\\rtf1\\ansi Inserted first.\\par\\qc Inserted centred.\\par}"));
    for (const auto& [file, format] : {std::pair{"word_footnotes_endnotes.docx", documents::kWordXmlFormat},
                                       std::pair{"word_footnotes_endnotes.rtf", documents::kRichTextFormat}}) {
        DocumentTextControl control;
        ASSERT_EQ(control.Load(fixture(file), 0, format).number, 0) << file;
        QTextCursor typing(control.document());
        typing.movePosition(QTextCursor::End);
        typing.insertBlock();
        typing.insertText(QStringLiteral("Typed after the notes."));
        typing.insertBlock();
        control.setTextCursor(typing);
        ASSERT_EQ(control.Load(inserted, 0, documents::kRichTextFormat, DocumentTextControl::FileScope::Selection)
                      .number,
                  0);
        for (const Export& exported : kExports) {
            SCOPED_TRACE(std::string(file) + " as " + exported.file);
            ASSERT_EQ(control.Save(path(exported.file), 0, exported.format).number, 0);
            EXPECT_EQ(describe(writtenNotes(path(exported.file), exported.format)),
                      "references 2+2, notes 2+2, in their parts");
            DocumentTextControl back;
            ASSERT_EQ(back.Load(path(exported.file), 0, exported.format).number, 0);
            QString expected = kNotedText;
            expected.insert(int(expected.indexOf("________________")),
                            "Typed after the notes.\nInserted first.\nInserted centred.\n");
            EXPECT_EQ(back.toPlainText(), expected);
            const QTextBlock centred = back.document()->findBlock(int(expected.indexOf("Inserted centred.")));
            EXPECT_EQ(centred.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
        }
    }
}

// The export converted by LibreOffice, to a file of the name's extension.
QString convertedByLibreOffice(const QString& soffice, const QString& file, const QString& target,
                               const QString& profile, const QString& folder) {
    QProcess libreOffice;
    libreOffice.start(soffice, {"--headless", "-env:UserInstallation=file://" + profile, "--convert-to", target,
                                "--outdir", folder, file});
    if (!libreOffice.waitForFinished(testing_support::kOutsideProgramDeadlineMs) || libreOffice.exitCode() != 0) {
        return {};
    }
    const QString name = file.section(u'/', -1).section(u'.', 0, 0);
    return folder + "/" + name + "." + target.section(u':', 0, 0);
}

// The first word's box on the PDF's page; an empty box where it is not there.
QRectF wordBox(const QString& pdf, int page, const QString& text) {
    for (const testing_support::PdfWord& word : testing_support::pdfWords(pdf, page)) {
        if (word.text == text) return word.box;
    }
    return {};
}

// How far the word stands from the start of its line on the PDF's page.
double indentOf(const QString& pdf, int page, const QString& text) {
    const QRectF word = wordBox(pdf, page, text);
    double start = word.left();
    for (const testing_support::PdfWord& other : testing_support::pdfWords(pdf, page)) {
        if (std::abs(other.box.center().y() - word.center().y()) < word.height() / 2) {
            start = std::min(start, other.box.left());
        }
    }
    return word.left() - start;
}

// LibreOffice's plain text of each export, which leaves notes out, is the
// text alone with the notes' numbers as the pane shows them; in its PDF the
// footnotes stand at the first page's foot and the endnotes on a page after
// the text, their text at their indent, and the references at one size.
TEST_F(ExportedNotes, LibreOfficeReadsTheExportsNotesAsNotes) {
    const QString soffice = QStandardPaths::findExecutable("soffice");
    if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    DocumentTextControl control;
    ASSERT_EQ(control.Load(fixture("word_footnotes_endnotes.docx"), 0, documents::kWordXmlFormat).number, 0);
    std::optional<double> referenceHeight;
    for (const Export& exported : kExports) {
        SCOPED_TRACE(exported.file);
        ASSERT_EQ(control.Save(path(exported.file), 0, exported.format).number, 0);
        const QString text =
            convertedByLibreOffice(soffice, path(exported.file), "txt:Text (encoded):UTF8", path("profile"), path("lo"));
        ASSERT_FALSE(text.isEmpty()) << "LibreOffice did not convert the export";
        EXPECT_EQ(QString::fromUtf8(testing_support::fileBytes(text)).remove(QChar(0xFEFF)).trimmed(),
                  "Relays close1 when powered and openi again.\nContacts wear2 and ageii.");
        const QString pdf = convertedByLibreOffice(soffice, path(exported.file), "pdf", path("profile"), path("lo"));
        ASSERT_FALSE(pdf.isEmpty()) << "LibreOffice did not convert the export";
        const QRectF body = wordBox(pdf, 1, "Relays");
        const QRectF footnote = wordBox(pdf, 1, "milliseconds.");
        ASSERT_FALSE(body.isEmpty());
        ASSERT_FALSE(footnote.isEmpty());
        EXPECT_GT(footnote.top(), body.top() + 500) << "the footnote at the page's foot";
        EXPECT_TRUE(wordBox(pdf, 1, "sheet.").isEmpty());
        EXPECT_FALSE(wordBox(pdf, 2, "sheet.").isEmpty()) << "the endnote after the text";
        // After its number and tab each note's last paragraph starts at the
        // notes' indent, 340 twips from the number, which stands at the margin.
        constexpr double kIndentPoints = 17;
        EXPECT_NEAR(indentOf(pdf, 1, "Within"), kIndentPoints, 1) << "a footnote";
        EXPECT_NEAR(indentOf(pdf, 2, "See"), kIndentPoints, 1) << "an endnote";
        // The first note's reference, in the text's marks, as large through either export.
        const QRectF reference = wordBox(pdf, 1, "1");
        if (!referenceHeight) referenceHeight = reference.height();
        EXPECT_NEAR(reference.height(), *referenceHeight, 0.5) << "the reference's size";
    }
}

} // namespace
} // namespace exported_notes_test
