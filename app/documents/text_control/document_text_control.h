// A document's text control: the word-processor operations the commands ask
// for, on Qt's rich-text editor editing one part of its DocumentParts at a time.
// Character positions are Qt's, from 0; colours are COLORREF 0x00BBGGRR.
#pragma once

#include "app/base/paste_guard.h"
#include "app/documents/document_files.h"
#include "app/documents/pages/document_pages.h"
#include "app/documents/text_control/document_parts.h"
#include "app/documents/text_control/document_text.h"
#include "app/documents/own_format/own_document.h"
#include "app/documents/tables/table_padding.h"
#include "app/documents/frames/text_frame_format.h"
#include "platform/handles/handle_registry.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFrameFormat>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;
class QTextFrame;

namespace documents {

struct BodyFont;
class DocumentPages;
class ShownLoad;
struct FormatRead;
struct FieldAttributes;
class DocumentsWindowPort;

// A colour that is not set, or differs across the selection.
inline constexpr int32_t kNoColour = -1;
// The part code that leaves header and footer editing for the main text.
inline constexpr int32_t kLeaveHeaderFooterPart = 0;

// How find and replace compare and which way they search.
struct FindOptions {
    bool matchCase = false;
    bool wholeWord = false;
    bool backwards = false;
};

// A text frame in twips: alignment 1 left, 2 right, 3 centred; wrap mode 1
// keeps text above and below only, any other floats the frame beside the text.
// The frame sits at a text position (-1 the caret): Qt places frames in the
// text flow, so x and y are kept but have no absolute page position.
struct TextFrameSpec {
    int32_t position = -1;
    int32_t alignment = 1;
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 2000;
    int32_t height = 1000;
    int32_t wrapMode = 3;
    int32_t leftDistance = 100;
    int32_t topDistance = 100;
    int32_t rightDistance = 100;
    int32_t bottomDistance = 100;
    friend bool operator==(const TextFrameSpec&, const TextFrameSpec&) = default;
};

// The table at the caret as its attributes dialog shows it: whether its cells
// show lines, the line width in points, the padding inside its cells on each
// side and the spacing between cells in twips, and each column's width in
// twips as the pane draws a column of a width of its own (fixed, or a share
// of the table's width); 0 for a column as wide as its text needs of what the
// others leave.
struct TableAttributes {
    bool gridLines = true;
    double borderWidth = 0.75;
    CellPadding cellPadding;
    int32_t cellSpacing = 0;
    std::vector<int32_t> columnWidths;
    // Whether the padding and the shading are those of the chosen cells (see
    // ChosenCells), rather than of every cell of the table.
    bool selectedCells = false;
    // The cells' background (kNoColour none); nothing where the cells differ,
    // which leaves each its own.
    std::optional<int32_t> shading = std::nullopt;
    friend bool operator==(const TableAttributes&, const TableAttributes&) = default;
};

// Where Qt places a frame or picture of the alignment (1 left, 2 right, 3
// centred) and wrap mode: in the flow for wrap mode 1, else floating left or right.
QTextFrameFormat::Position PlacementOf(int32_t alignment, int32_t wrapMode);

// A picture in twips and per cent: alignment 1 left, 2 right, 3 centred;
// wrap mode 1 keeps text above and below only (the picture stands in its
// line), any other floats it beside the text. Qt places pictures in the text
// flow: floating left or right is the nearest it has to a place on the page,
// so x and y are kept but not used; the layout keeps a floating picture's
// distances on the sides that face the text (picture_distances.h). The
// scales are of the picture's own size (its resolution, else 96 dots per
// inch). Whether the image dialog keeps its proportions is the picture's own
// once the dialog's Ok gave it, else the control's (KeepImageProportions,
// the one the dialog last kept); an inserted picture has none of its own yet.
struct ImageSpec {
    int32_t position = -1;
    int32_t alignment = 1;
    int32_t x = 0;
    int32_t y = 0;
    int32_t scaleX = 100;
    int32_t scaleY = 100;
    int32_t wrapMode = 3;
    int32_t leftDistance = 100;
    int32_t topDistance = 100;
    int32_t rightDistance = 100;
    int32_t bottomDistance = 100;
    bool keepProportions = false;
    friend bool operator==(const ImageSpec&, const ImageSpec&) = default;
};

// How an inserted picture is kept, and so saved: the file's own bytes, as a
// lossless PNG, or as a compressed JPEG.
inline constexpr int32_t kImageOwnBytes = 0;
inline constexpr int32_t kImageLossless = 1;
inline constexpr int32_t kImageCompressed = 2;
// How an inserted picture is sized: one pixel a screen pixel; its own size;
// its scaled size, shrunk to the page's text width; its scaled size.
inline constexpr int32_t kImagePixels = 0;
inline constexpr int32_t kImageOwnSize = 1;
inline constexpr int32_t kImageFitted = 2;
inline constexpr int32_t kImageScaled = 3;

class DocumentTextControl : public shell::PasteGuarded<QTextEdit>, public DocumentText {
    Q_OBJECT
public:
    // Registers the control as a window, so that it can be named by its id.
    explicit DocumentTextControl(QWidget* parent = nullptr);
    ~DocumentTextControl() override;

    // The control's window id, and the document kind (0..3) it holds, -1 until given.
    platform::Handle hWnd() const { return m_window; }
    int32_t documentKind() const { return m_documentKind; }
    void setDocumentKind(int32_t kind) { m_documentKind = kind; }

    // Files by format number (DocumentFileFormat). The control's own format
    // is 3 (every part stored whole, own_document.h): a file of it holds one whole
    // document from the byte offset on. The other formats hold a text: loading the
    // whole document replaces the main text (headers and footers dropped),
    // loading into the selection puts the file's text in its place as one
    // undo step; their files are read from the byte offset on. Saving writes
    // the main text, or the selection, from offset 0. Anything else is
    // refused with error 5; a failure changes nothing. A file whose content
    // is damaged also raises the error event (ReportedThroughErrorEvent).
    static constexpr int32_t kOwnFormat = kOwnDocumentFormat;
    enum class FileScope { Whole, Selection };
    DocumentFileStatus Load(const QString& path, int32_t offset, int32_t format, FileScope scope = FileScope::Whole);
    // Load of the whole document from a file the caller names to the user
    // itself (a diagram's document handed over in a temporary file): a
    // damaged file raises no error event, the caller's message says which it is.
    DocumentFileStatus LoadNamedByCaller(const QString& path, int32_t format);
    DocumentFileStatus Save(const QString& path, int32_t offset, int32_t format,
                            FileScope scope = FileScope::Whole) const;

    bool CanCopy() const override;
    void Cut() override { cut(); }
    void Copy() override { copy(); }
    void Paste() override { paste(); }
    void DeleteSelection() override;
    void SelectAll() override;
    void ShowFindDialog() override;
    void ShowReplaceDialog() override;

    // 0 the page's text width, 2 pages with their margins, 3 the window's width; others are ignored.
    int32_t ViewMode() const override { return m_parts->viewMode; }
    void SetViewMode(int32_t mode) override;
    int32_t Zoom() const override { return m_parts->zoom; }
    void SetZoom(int32_t percent) override;
    bool ControlCharacters() const override;
    void SetControlCharacters(bool shown) override;
    void ToggleHeadersAndFooters() override;
    void ToggleTextFrameMarkers() override;

    void SetActivePart(int32_t part) override;
    void SetHeaderFooterFlags(int32_t flags) override;
    void InsertTextFrame() override;
    void InsertSectionBreak() override;
    void InsertPageBreak() override;
    void SetListKind(int32_t kind) override { m_listKind = kind; }
    void SetListFormat(int32_t format) override;
    void ShowCharactersDialog() override;
    void ShowParagraphDialog() override;
    void ShowTabsDialog() override;
    void ShowBulletAttributesDialog() override;
    void ShowStylesDialog() override;
    void ShowTextFramesDialog() override;
    void ShowPageSetupDialog() override;

    void InsertTableColumn(bool left) override;
    void InsertTableRow(bool above) override;
    void DeleteTableColumns() override;
    void DeleteTableRows() override;
    void SplitTable(bool above) override;
    bool TableGridLines() const override { return m_gridLines; }
    void SetTableGridLines(bool shown) override;
    void ShowTablePropertiesDialog() override;

    bool CanPaste() const override { return canPaste(); }
    bool CanUndo() const override;
    bool CanRedo() const override;
    std::optional<QString> FieldAtCaret() const override;
    int32_t ActivePart() const override { return m_activePart; }
    // The header and footer set (0 none, 5 header and footer, 15 all four).
    int32_t HeaderFooterFlags() const override { return m_parts->headerFooterSet(); }
    // The pages of all sections; each section starts on a page of its own.
    int32_t PageCount() const override;
    int32_t SectionCount() const override { return static_cast<int32_t>(m_parts->sections.size()); }
    // The section of the caret in the main text, from 1; 1 while a header or footer is edited.
    int32_t CurrentSection() const override;
    TableCapabilities TableAtCaret() const override;
    bool TextFrameMarkers() const override { return m_frameMarkers; }
    bool HoldsImages() const override;
    bool HoldsTextFrames() const override;
    int32_t SelectionKind() const override;
    int32_t RulerUnit() const override { return m_rulerUnit; }
    void SetRulerUnit(int32_t unit) override { m_rulerUnit = unit; }
    int32_t EditMode() const override;
    void SetEditMode(int32_t mode) override;

    // Marked fields (marked_fields.h), named by their ids; 0 is none. A field
    // is inserted at the caret, never inside another: 0 when refused. The
    // field at the caret holds the character after it; the current field is
    // the one the field operations below work on.
    int32_t InsertField(const QString& text);
    int32_t FieldIdAtCaret() const;
    int32_t CurrentField() const { return m_currentField; }
    void SetCurrentField(int32_t id) { m_currentField = id; }
    // The current field's first character (from 0) and length: exactly its text.
    int32_t FieldStart() const;
    int32_t FieldLength() const;
    QString FieldText() const;
    void SetFieldText(const QString& text);
    QString FieldData() const;
    void SetFieldData(const QString& data);
    int32_t FieldType() const;
    void SetFieldType(int32_t type);
    int32_t FieldEditAttribute() const;
    void SetFieldEditAttribute(int32_t attribute);
    // The field after the one of the id in the text's order, 0 giving the
    // first; 0 after the last.
    int32_t NextField(int32_t id) const;
    // Removes the current field and keeps its text; false when there is none.
    bool DeleteField();
    // Only pictures and style sheets the document holds or Qt's resources:
    // a document never fetches anything from outside.
    QVariant loadResource(int type, const QUrl& name) override;

    // The parts, sections and view the control holds (the file format and the renderer work on them).
    DocumentParts& parts() { return *m_parts; }
    const DocumentParts& parts() const { return *m_parts; }
    // Empties every part, drops headers and footers, gives one default section
    // and the main text to edit; raises no "text changed".
    void ResetDocument();
    // Runs a change of the whole content (a load) without "text changed"; the
    // main text is edited afterwards and undo starts afresh.
    void ReplaceContentQuietly(const std::function<void(DocumentParts&)>& change);

    // Header and footer distance in twips by code 1 (header) or 4 (footer); -1 for any other code.
    int32_t HeaderFooterDistance(int32_t code) const;
    void SetHeaderFooterDistance(int32_t code, int32_t twips);

    // The page of a section (from 1); the first section's for one outside.
    SectionPage SectionPageOf(int32_t section) const;
    // Gives the section its page; a page with no room for text raises error kDocumentBadPage.
    void SetSectionPage(int32_t section, const SectionPage& page);
    // The page of the caret, from 1, and moving the caret to a page's first
    // character; the pages are those the renderer lays out (DocumentPages).
    int32_t CurrentPage() const override;
    void GoToPage(int32_t page) override;

    // The print preview's page drawing and the printing of pages, through the page renderer.
    int32_t PrintZoom() const override { return m_printZoom; }
    void SetPrintZoom(int32_t percent) override { m_printZoom = percent; }
    bool PrintPageOn(int32_t page, QPainter& device) const override;
    bool PrintPageRange(int32_t from, int32_t to, int32_t copies, const QString& jobTitle) override;

    // The character position under a point of the viewport; -1 off the text.
    // While the renderer paints the pages, the point is one of its page view.
    // Qt::FuzzyHit gives the nearest position instead, where a click puts the caret.
    int32_t CharacterAtPoint(const QPoint& viewportPoint, Qt::HitTestAccuracy accuracy = Qt::ExactHit) const;
    int32_t SelectionStart() const;
    int32_t SelectionLength() const;
    // Selects length characters from start, both clamped to the text.
    void SetSelection(int32_t start, int32_t length);

    // The selection's (or the caret's) colours; kNoColour when unset or mixed.
    int32_t TextColour() const;
    void SetTextColour(int32_t colour);
    int32_t TextBackColour() const;
    void SetTextBackColour(int32_t colour);
    bool Underline() const;
    void SetUnderline(bool underlined);

    // Selects the next match from the selection on; false when there is none.
    bool FindText(const QString& text, const FindOptions& options);
    // Replaces the selection when it is a match, then selects the next match; false when none follows.
    bool ReplaceNext(const QString& text, const QString& replacement, const FindOptions& options);
    // Replaces every match as one undo step; the number replaced.
    int32_t ReplaceAll(const QString& text, const QString& replacement, const FindOptions& options);

    // A table of rows by columns (each at least 1) at the caret, with the
    // control's grid lines; nothing inside a table or a read-only document.
    void InsertTable(int32_t rows, int32_t columns);
    // The attributes of the table at the caret and changing them as one undo
    // step, only those that differ from its present ones; none outside a table.
    std::optional<TableAttributes> TableAttributesAtCaret() const;
    void SetTableAttributesAtCaret(const TableAttributes& attributes);

    // Inserts a text frame; false (and error kDocumentBadTextFrame) where none can go.
    bool InsertTextFrameWith(const TextFrameSpec& spec);
    // The text frame holding the caret, and changing it; none outside a frame.
    std::optional<TextFrameSpec> TextFrameAtCaret() const;
    void SetTextFrameAtCaret(const TextFrameSpec& spec);
    void SetTextFrameMarkers(bool shown);

    // Inserts the picture file as the ImageSpec places it, sized and kept by the modes
    // below; a failure (error 53, kDocumentBadPicture, ...) inserts nothing.
    DocumentFileStatus InsertImageFile(const QString& path, const ImageSpec& spec);
    // The selected picture (the selection is exactly one), and changing it.
    std::optional<ImageSpec> ImageAtCaret() const;
    void SetImageAtCaret(const ImageSpec& spec);
    int32_t ImageSaveMode() const { return m_imageSaveMode; }
    void SetImageSaveMode(int32_t mode) { m_imageSaveMode = mode; }
    int32_t ImageSizeMode() const { return m_imageSizeMode; }
    void SetImageSizeMode(int32_t mode) { m_imageSizeMode = mode; }
    // The image dialog keeps the proportions of a picture with none of its own while this is set.
    bool KeepImageProportions() const { return m_keepImageProportions; }
    void SetKeepImageProportions(bool kept) { m_keepImageProportions = kept; }
    // The attributes dialog of the selected picture.
    void ShowImageDialog();

    // Paints view mode 2 in place of the text edit's own painting; returns
    // false to let the editor paint. The page renderer registers it.
    using PagePainter =
        std::function<bool(QPainter& painter, const DocumentTextControl& control, const QRect& exposed)>;
    void setPagePainter(PagePainter painter) {
        m_pagePainter = std::move(painter);
        applyView();
    }

    // True while view mode 2 is painted by the page painter: the view, its
    // scroll bars, the mouse and the rulers then follow the renderer's pages.
    virtual bool showsRenderedPages() const;
    // The active part's caret on the rendered pages that the view follows:
    // of the pages showing it, the one in view or else the nearest; none
    // when the pages are not shown.
    std::optional<CaretInPageView> caretOnPages() const;

    // Raises the error event with the number's description from the error table.
    void RaiseError(int32_t number);

signals:
    // The user changed the text of the active part (never a load or reset).
    void documentTextChanged();
    void caretMoved();
    void headerFooterEntered();
    void headerFooterLeft();
    // A left click on a link field, with its data.
    void linkClicked(const QString& data);
    void errorRaised(int32_t number, const QString& description);

protected:
    // The size in pixels of the rendered pages one below the other, for the scroll bars.
    virtual QSize renderedPagesExtent(int viewWidth) const;
    // The pages of a control that paints its own, for its PDF; null for the parts' pages.
    virtual const PageSource* ownPages() const { return nullptr; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;
    // A selection copied or dragged within the program keeps every format of
    // its text when it goes back into this document.
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromCopy(const QMimeData& copy) override;

private slots:
    // The editor's request to show a place of its own layout (the caret after a move).
    void showRequestedPlace(const QRectF& editorPlace);
    // The paragraphs an edit of a part's text changed, and the one after
    // them, take their spacing (paragraph_spacing.h) in the edit's step of undo.
    void spaceChangedParagraphs(int position, int removed, int added);

private:
    void watchFields();
    void keepTypingInTheTextsFormat();
    FieldAttributes currentFieldAttributes() const;
    template <typename Change>
    void changeCurrentField(Change change);
    void showDialog(void (DocumentsWindowPort::*dialog)(DocumentTextControl&));
    // Tab and Shift+Tab in a table; false for any other key or outside a table.
    bool moveBetweenCells(const QKeyEvent& event);
    // Tab and Shift+Tab on list items; false for any other key or place.
    bool changeListLevel(const QKeyEvent& event);
    // Enter at a list item that holds text: the new item takes the item's
    // paragraph format whole, its spacing too; false for any other key or place.
    bool continueListItem(const QKeyEvent& event);
    void activateDocument(QTextDocument& document);
    // The main text and each header and footer part the document has.
    void forEachPart(const std::function<void(QTextDocument&)>& apply) const;
    void preparePart(QTextDocument& document) const;
    void applyView();
    void applyZoomTo(QTextDocument& document) const;
    void paintFrameMarkers();
    void paintListLabels();
    void fitScrollBarsToPages();
    // Scrolls the rendered pages just enough to show the caret.
    void showCaretOnPages();
    // Scrolls just enough to show a rectangle of the content.
    void scrollToShow(const QRect& content);
    void takeOverCaretScrolling();
    // The rendered pages laid out for one mouse event; none while the
    // control shows its own layout.
    std::shared_ptr<const DocumentPages> renderedPages() const;
    QPoint contentPointOf(const QPoint& viewportPoint) const;
    // CharacterAtPoint on the pages given, or on the control's own layout without them.
    int32_t characterAt(const QPoint& viewportPoint, const DocumentPages* pages, Qt::HitTestAccuracy accuracy) const;
    // Changes the caret or the selection, the view staying where it is.
    void keepingTheView(const std::function<void()>& change);
    // Places the caret (extends the selection, selects the unit there) at a
    // mouse point on the pages; false without them.
    bool placeCaretOnPages(const QMouseEvent& event, const DocumentPages* pages, QTextCursor::MoveMode mode,
                           std::optional<QTextCursor::SelectionType> unit = std::nullopt);
    // Selects the floating picture under a point of the viewport, on the
    // pages given or the control's own layout, the view staying where it is;
    // false where there is none.
    bool selectPictureAt(const QPoint& viewportPoint, const DocumentPages* pages);
    size_t sectionIndexAt(int position) const;
    void onContentsChange(int position, int removed, int added);
    DocumentFileStatus reportedLoadError(const QString& path, const DocumentFileStatus& status);
    // Runs the work on the pages the control prints: its own, else its parts' laid out.
    bool withPrintedPages(const std::function<bool(const PageSource&)>& work) const;
    DocumentFileStatus loadOwnDocument(const QString& path, int32_t offset, FileScope scope);
    // A text read from a file put in place of the selection (the caret after
    // it returned), or of the whole main text with the file's headers and
    // footers in place of the parts'; its runs that set no font take the
    // file's body font. Then laid out as it shows, the load's progress shown.
    std::optional<QTextCursor> putReadText(const FormatRead& read, FileScope scope, ShownLoad& shown);
    // Runs a load's put of its text (into the part being edited for the
    // selection, into the main text for the whole document) with the text's
    // layout held till it is done; then lays it out as it shows, the load's
    // progress shown.
    void putHoldingLayout(FileScope scope, const std::function<void()>& put, ShownLoad& shown);
    QTextCursor insertReadText(QTextDocument& text, const BodyFont& body);
    void replaceMainText(const FormatRead& read);
    // The selection as a text of its own, pictures with it.
    std::unique_ptr<QTextDocument> selectionAsText() const;

    platform::Handle m_window = 0;
    int32_t m_documentKind = -1;
    std::unique_ptr<DocumentParts> m_parts;
    int32_t m_activePart = kMainTextPart;
    int32_t m_viewSection = 1;  // the section whose page the view is laid out for
    int m_quiet = 0;  // while above 0, content changes are no user edits
    qreal m_fullSize = 0;  // the font's point size at 100 %
    int32_t m_listKind = 3;
    bool m_gridLines = true;
    bool m_frameMarkers = false;
    int32_t m_imageSaveMode = kImageLossless;
    int32_t m_imageSizeMode = kImageScaled;
    bool m_keepImageProportions = false;
    int32_t m_rulerUnit = 2;
    int32_t m_currentField = 0;
    int32_t m_printZoom = 100;
    PagePainter m_pagePainter;
    bool m_fittingScrollBars = false;
    bool m_loadingText = false;  // while a load puts its text in, the scroll bars wait for its pages
    bool m_pressedOnPicture = false;  // the left button went down on a floating picture
    bool m_loadErrorsToCaller = false;  // while set, a damaged file raises no error event
};

} // namespace documents
