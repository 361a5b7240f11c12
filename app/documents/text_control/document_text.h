// What the document commands ask of a document's text control and what it
// reports for their states, in the numbers the control uses (view modes 0
// normal, 2 page layout, 3 floating text; list kinds 3 "123", 4 "abc", 5
// "ABC", 6 "I,II", 7 "i,ii"; list formats 2 bullets, 4 numbers; parts 16 the
// main text, 1, 2, 4 and 8 headers and footers; edit modes 0 editable, 2 read
// only; ruler units 2 inches, 0 centimetres). The menus reach the shown
// document through it, so a test can script a fake one.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QPainter;

namespace documents {

// View modes, parts and edit modes of a document text control.
constexpr int32_t kPageLayoutView = 2;
constexpr int32_t kFirstHeaderPart = 1;
constexpr int32_t kOwnFirstPageHeaderPart = 2;
constexpr int32_t kMainTextPart = 16;
constexpr int32_t kOwnFirstPageFlag = 2;
constexpr int32_t kHeadersAndFootersFlags = 5;
constexpr int32_t kEditableMode = 0;
constexpr int32_t kReadOnlyMode = 2;

class DocumentText {
public:
    virtual ~DocumentText() = default;

    // Editing.
    virtual bool CanCopy() const = 0;
    virtual void Cut() = 0;
    virtual void Copy() = 0;
    virtual void Paste() = 0;
    virtual void DeleteSelection() = 0;
    virtual void SelectAll() = 0;
    virtual void ShowFindDialog() = 0;
    virtual void ShowReplaceDialog() = 0;

    // Viewing.
    virtual int32_t ViewMode() const = 0;
    virtual void SetViewMode(int32_t mode) = 0;
    virtual int32_t Zoom() const = 0;
    virtual void SetZoom(int32_t percent) = 0;
    virtual bool ControlCharacters() const = 0;
    virtual void SetControlCharacters(bool shown) = 0;
    virtual void ToggleHeadersAndFooters() = 0;
    virtual void ToggleTextFrameMarkers() = 0;

    // Inserting and formatting.
    virtual void SetActivePart(int32_t part) = 0;
    // Gives the document headers and footers by the flags (5 both, 2 a first page with its own).
    virtual void SetHeaderFooterFlags(int32_t flags) = 0;
    // A new text frame at the caret.
    virtual void InsertTextFrame() = 0;
    virtual void InsertSectionBreak() = 0;
    virtual void InsertPageBreak() = 0;
    virtual void SetListKind(int32_t kind) = 0;
    virtual void SetListFormat(int32_t format) = 0;
    virtual void ShowCharactersDialog() = 0;
    virtual void ShowParagraphDialog() = 0;
    virtual void ShowTabsDialog() = 0;
    virtual void ShowBulletAttributesDialog() = 0;
    virtual void ShowStylesDialog() = 0;
    virtual void ShowTextFramesDialog() = 0;
    virtual void ShowPageSetupDialog() = 0;

    // Tables, at the caret.
    virtual void InsertTableColumn(bool left) = 0;
    virtual void InsertTableRow(bool above) = 0;
    virtual void DeleteTableColumns() = 0;
    virtual void DeleteTableRows() = 0;
    virtual void SplitTable(bool above) = 0;
    virtual bool TableGridLines() const = 0;
    virtual void SetTableGridLines(bool shown) = 0;
    virtual void ShowTablePropertiesDialog() = 0;

    // What the control reports.
    virtual bool CanPaste() const = 0;
    virtual bool CanUndo() const = 0;
    virtual bool CanRedo() const = 0;
    // The data of the marked field at the caret; none outside a field.
    virtual std::optional<QString> FieldAtCaret() const = 0;
    virtual int32_t ActivePart() const = 0;
    // Non-zero when the document has headers or footers; 2 marks a first page with its own.
    virtual int32_t HeaderFooterFlags() const = 0;
    virtual int32_t PageCount() const = 0;
    virtual int32_t SectionCount() const = 0;
    virtual int32_t CurrentSection() const = 0;
    struct TableCapabilities {
        bool insertTable = false;
        bool insertColumn = false;
        bool insertRows = false;
        bool deleteRows = false;
        bool deleteColumn = false;
        bool split = false;
        bool tableAtCaret = false;
        bool gridLines = false;
    };
    virtual TableCapabilities TableAtCaret() const = 0;
    virtual bool TextFrameMarkers() const = 0;
    virtual bool HoldsImages() const = 0;
    virtual bool HoldsTextFrames() const = 0;
    // What the selection is: 0 text, 1 an image, 2 inside a text frame.
    virtual int32_t SelectionKind() const = 0;
    virtual int32_t RulerUnit() const = 0;
    virtual void SetRulerUnit(int32_t unit) = 0;
    virtual int32_t EditMode() const = 0;
    virtual void SetEditMode(int32_t mode) = 0;

    // Printing: the zoom in per cent at which a page is drawn for the print
    // preview, the caret's page and moving the caret to a page's start (from 1).
    virtual int32_t PrintZoom() const = 0;
    virtual void SetPrintZoom(int32_t percent) = 0;
    virtual int32_t CurrentPage() const = 0;
    virtual void GoToPage(int32_t page) = 0;
    // Page n at the print zoom onto the painter, its top left corner at the
    // painter's origin; false when the page cannot be drawn.
    virtual bool PrintPageOn(int32_t page, QPainter& device) const = 0;
    // Pages from..to (swapped when from > to), the range once per copy, as
    // one job of that title on the current printer; false when it failed.
    virtual bool PrintPageRange(int32_t from, int32_t to, int32_t copies, const QString& jobTitle) = 0;
};

} // namespace documents
