// What a page holds, apart from how it is shown: the page renderer asks a
// page source for its pages and lets it paint one, whatever the document.
#pragma once

#include <QSize>

class QPainter;

namespace documents {

class PageSource {
public:
    virtual ~PageSource() = default;
    virtual int pageCount() const = 0;
    // Page n (from 1) in twips, as the sheet lies: a landscape page is wider than high.
    virtual QSize pageSize(int page) const = 0;
    // Paints page n's content. The painter's unit is one twip, its origin the
    // page's top left corner; the paper and the clip to it are the renderer's.
    virtual void paintPage(int page, QPainter& painter) const = 0;
};

} // namespace documents
