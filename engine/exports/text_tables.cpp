// Exports: the string tables and the adding and removing of their entries.

#include "tr10/text_tables.h"

#include "engine/model/text_result.h"
#include "engine/model/text_tables.h"

// Its own namespace for the names it brings in: the file is compiled in one unit with others.
namespace text_tables_exports {

using namespace tr10::model;
using namespace tr10::state;

namespace {

// Each helper does nothing and gives 0 when there is no such table.

int32_t sizeTexts(Texts* table, int32_t n, bool keep) { return table && sizeTable(*table, n, keep) ? 1 : 0; }

// 0 also stands for a missing table, so the caller cannot tell that case from an upper bound that
// really is 0.
int32_t textsUpperBound(const Texts* table) { return table ? upperBoundOf(*table) : 0; }

void getText(const Texts* table, int32_t n, char* buffer) {
    // A missing table and a missing entry both end as a null pointer here, so the single test
    // below covers them.
    const std::string* text = table ? recordAt(*table, n) : nullptr;
    // Without an entry the buffer is left untouched rather than emptied, so old contents must not
    // be taken for the entry's text. No buffer size is passed in; the caller has to provide enough
    // room.
    if (text) copyTextToBuffer(*text, buffer);
}

int32_t setText(Texts* table, int32_t n, const char* text) {
    // The condition groups as (table && stored) ? 1 : 0, so storeText is not reached without a
    // table, and a refused store gives 0 just as a missing table does.
    return table && storeText(*table, n, textArgument(text)) ? 1 : 0;
}

int32_t textLength(const Texts* table, int32_t n) {
    // The length is in bytes and leaves out any terminating zero: "Lamp" gives 4. An empty entry
    // and a missing table both give 0.
    return table ? static_cast<int32_t>(textEntry(*table, n).size()) : 0;
}

} // namespace

// The six exports of one string table.
#define STRING_TABLE_EXPORTS(TABLE, SIZE, RESIZE, UPPER, GET, SET, LENGTH)                               \
    TR10_API int32_t SIZE(int32_t upperBound) { return sizeTexts(&textTable(TABLE), upperBound, false); }  \
    TR10_API int32_t RESIZE(int32_t upperBound) { return sizeTexts(&textTable(TABLE), upperBound, true); } \
    TR10_API int32_t UPPER(void) { return textsUpperBound(&textTable(TABLE)); }                          \
    TR10_API void GET(int32_t n, char* buffer) { getText(&textTable(TABLE), n, buffer); }                \
    TR10_API int32_t SET(int32_t n, const char* text) { return setText(&textTable(TABLE), n, text); }    \
    TR10_API int32_t LENGTH(int32_t n) { return textLength(&textTable(TABLE), n); }

// The names must follow the macro's order: size, resize, upper bound, get, set, length. The first
// two call the same helper and differ in the keep flag, false for the first and true for the
// second. These exports pass the address of a table, which is never null, so the helpers' case for
// a missing table does not arise here.
STRING_TABLE_EXPORTS(TextTable::Description, SIZEDESCRIPTIONTEXTARRAY, RESIZEDESCRIPTIONTEXTARRAY,
                     GETUBDESCRIPTIONTEXT, GETDESCRIPTIONTEXT, SETDESCRIPTIONTEXT, GETDESCRIPTIONTEXTLENGTH)
STRING_TABLE_EXPORTS(TextTable::WireId, SIZEWIREIDTEXTARRAY, RESIZEWIREIDTEXTARRAY, GETUBWIREIDTEXT,
                     GETWIREIDTEXT, SETWIREIDTEXT, GETWIREIDTEXTLENGTH)
STRING_TABLE_EXPORTS(TextTable::TerminalId, SIZETERMINALIDTEXTARRAY, RESIZETERMINALIDTEXTARRAY,
                     GETUBTERMINALIDTEXT, GETTERMINALIDTEXT, SETTERMINALIDTEXT, GETTERMINALIDTEXTLENGTH)
STRING_TABLE_EXPORTS(TextTable::Legend, SIZELEGENDTEXTARRAY, RESIZELEGENDTEXTARRAY, GETUBLEGENDTEXT,
                     GETLEGENDTEXT, SETLEGENDTEXT, GETLEGENDTEXTLENGTH)
STRING_TABLE_EXPORTS(TextTable::Font, SIZEFONTTABLEARRAY, RESIZEFONTTABLEARRAY, GETUBFONTTABLE, GETFONTNAME,
                     SETFONTNAME, GETFONTNAMELENGTH)
STRING_TABLE_EXPORTS(TextTable::LegendFont, SIZELEGENDFONTTABLEARRAY, RESIZELEGENDFONTTABLEARRAY,
                     GETUBLEGENDFONTTABLE, GETLEGENDFONTNAME, SETLEGENDFONTNAME, GETLEGENDFONTNAMELENGTH)

#undef STRING_TABLE_EXPORTS

TR10_API int32_t SIZEDRAWINGTEXTARRAY(int32_t set, int32_t upperBound, int32_t keep) {
    // drawingTextTable gives a pointer, so here the helpers' null tests matter. One export covers
    // both kinds of sizing, with any nonzero keep asking for the entries to be kept.
    return sizeTexts(drawingTextTable(set), upperBound, keep != 0);
}
TR10_API int32_t GETUBDRAWINGTEXT(int32_t set) { return textsUpperBound(drawingTextTable(set)); }
TR10_API void GETDRAWINGTEXT(int32_t set, int32_t n, char* buffer) { getText(drawingTextTable(set), n, buffer); }
TR10_API int32_t SETDRAWINGTEXT(int32_t set, int32_t n, const char* text) {
    return setText(drawingTextTable(set), n, text);
}
TR10_API int32_t GETDRAWINGTEXTLENGTH(int32_t set, int32_t n) { return textLength(drawingTextTable(set), n); }

// Adding and removing entries of one string table.
#define TEXT_ELEMENT_EXPORTS(TABLE, EDIT, DELETE)                                 \
    TR10_API int32_t EDIT(int32_t n, const char* text) {                          \
        return editTextElement(textTable(TABLE), n, textArgument(text));          \
    }                                                                             \
    TR10_API int32_t DELETE(int32_t n) { return deleteTextElement(textTable(TABLE), n); }

// The results of editing and deleting are returned as they come, not reduced to 1 or 0 as setText
// does. The two font tables and the drawing texts get no such pair.
TEXT_ELEMENT_EXPORTS(TextTable::Description, EDITELEMENTINDESCRIPTIONTEXTARRAY, DELETEELEMENTINDESCRIPTIONTEXTARRAY)
TEXT_ELEMENT_EXPORTS(TextTable::WireId, EDITELEMENTINWIREIDTEXTARRAY, DELETEELEMENTINWIREIDTEXTARRAY)
TEXT_ELEMENT_EXPORTS(TextTable::TerminalId, EDITELEMENTINTERMINALIDTEXTARRAY, DELETEELEMENTINTERMINALIDTEXTARRAY)
TEXT_ELEMENT_EXPORTS(TextTable::Legend, EDITELEMENTINLEGENDTEXTARRAY, DELETEELEMENTINLEGENDTEXTARRAY)

#undef TEXT_ELEMENT_EXPORTS

} // namespace text_tables_exports
