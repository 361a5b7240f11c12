// A document's text control: the word-processor operations the commands ask
// for, on Qt's rich-text editor. Dialogs, sections, headers and footers and
// the text-frame markers are still to come: they only note their calls.
#pragma once

#include "app/documents/document_html.h"
#include "app/documents/document_text.h"
#include "platform/handles/handle_registry.h"

#include <QTextEdit>
#include <cstdint>

namespace documents {

struct FieldAttributes;

class DocumentTextControl : public QTextEdit, public DocumentText {
    Q_OBJECT
public:
    // Registers the control as a window, so that it can be named by its id.
    explicit DocumentTextControl(QWidget* parent = nullptr);
    ~DocumentTextControl() override;

    // The control's window id, and the document kind (0..3) it holds, -1 until given.
    platform::Handle hWnd() const { return m_window; }
    int32_t documentKind() const { return m_documentKind; }
    void setDocumentKind(int32_t kind) { m_documentKind = kind; }

    // The control's own format is 3 (an HTML page); a file holds one document
    // from its start, so the offset is 0. Any other format or offset is
    // refused with error 5 and changes nothing. Load replaces the contents.
    static constexpr int32_t kOwnFormat = 3;
    DocumentFileStatus Load(const QString& path, int32_t offset, int32_t format);
    DocumentFileStatus Save(const QString& path, int32_t offset, int32_t format) const;

    bool CanCopy() const override;
    void Cut() override { cut(); }
    void Copy() override { copy(); }
    void Paste() override { paste(); }
    void DeleteSelection() override;
    void SelectAll() override;
    void ShowFindDialog() override;
    void ShowReplaceDialog() override;

    int32_t ViewMode() const override { return m_viewMode; }
    void SetViewMode(int32_t mode) override { m_viewMode = mode; }
    int32_t Zoom() const override { return m_zoom; }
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
    // One section of main text, no headers or footers, until the documents
    // give the control them.
    int32_t ActivePart() const override { return kMainTextPart; }
    int32_t HeaderFooterFlags() const override { return 0; }
    int32_t PageCount() const override;
    int32_t SectionCount() const override { return 1; }
    int32_t CurrentSection() const override { return 1; }
    TableCapabilities TableAtCaret() const override;
    bool TextFrameMarkers() const override { return false; }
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

signals:
    // A left click on a field, with the field's data.
    void linkClicked(const QString& data);

private:
    void watchFields();
    void keepTypingOutOfFields();
    FieldAttributes currentFieldAttributes() const;
    template <typename Change>
    void changeCurrentField(Change change);

    platform::Handle m_window = 0;
    int32_t m_documentKind = -1;
    int32_t m_viewMode = 0;
    int32_t m_zoom = 100;
    qreal m_fullSize = 0;  // the font's point size at 100 %
    int32_t m_listKind = 3;
    bool m_gridLines = true;
    int32_t m_rulerUnit = 2;
    int32_t m_currentField = 0;
};

} // namespace documents
