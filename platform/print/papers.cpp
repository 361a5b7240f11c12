// The paper-size codes (the Windows DMPAPER numbers) mapped to Qt's page
// sizes, one row a paper.

#include "platform/print/papers.h"

#include <QList>
#include <algorithm>
#include <array>

namespace platform::print {
namespace {

struct PaperRow {
    int16_t code;
    QPageSize::PageSizeId id;
};

// Each code and each page size appears once, so the two lookups are exact inverses. Keep the
// array's size equal to the number of rows: a larger size would add a zeroed row and make code 0 a
// known paper.
constexpr std::array<PaperRow, 17> kPapers = {{
    {1, QPageSize::Letter},   {3, QPageSize::Tabloid},   {4, QPageSize::Ledger}, {5, QPageSize::Legal},
    {7, QPageSize::Executive}, {8, QPageSize::A3},       {9, QPageSize::A4},     {11, QPageSize::A5},
    {12, QPageSize::JisB4},   {13, QPageSize::JisB5},    {14, QPageSize::Folio}, {20, QPageSize::Envelope10},
    {27, QPageSize::EnvelopeDL},     {28, QPageSize::EnvelopeC5},      {37, QPageSize::EnvelopeMonarch}, {66, QPageSize::A2},
    {70, QPageSize::A6},
}};

} // namespace

// Code 9 gives A4; code 2 has no row and gives none.
std::optional<QPageSize::PageSizeId> pageSizeOfPaper(int16_t code) {
    const auto row = std::find_if(kPapers.begin(), kPapers.end(), [code](const PaperRow& r) { return r.code == code; });
    if (row == kPapers.end()) return std::nullopt;
    return row->id;
}

std::optional<int16_t> paperOfPageSize(QPageSize::PageSizeId id) {
    const auto row = std::find_if(kPapers.begin(), kPapers.end(), [id](const PaperRow& r) { return r.id == id; });
    if (row == kPapers.end()) return std::nullopt;
    return row->code;
}

QString paperName(int16_t code) {
    const auto id = pageSizeOfPaper(code);
    return id ? QPageSize::name(*id) : QString();
}

// Keeps the first of repeated codes: A4, a custom size, Letter, A4 give {9, 1}. The order matters,
// because makeCurrent() takes the first code as the printer's starting paper.
std::vector<int16_t> papersOfPageSizes(const QList<QPageSize>& sizes) {
    std::vector<int16_t> codes;
    for (const QPageSize& size : sizes) {
        const auto code = paperOfPageSize(size.id());
        if (code && std::find(codes.begin(), codes.end(), *code) == codes.end()) codes.push_back(*code);
    }
    return codes;
}

} // namespace platform::print
