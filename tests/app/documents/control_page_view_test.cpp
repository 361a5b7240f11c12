// A text control in page view paints through the page renderer: what its
// viewport shows is the renderer's page view at its zoom and scroll.

#include "app/documents/control_page_view.h"

#include "app/documents/document_pages.h"
#include "app/documents/document_text_control.h"
#include "tests/support/widget_application.h"

#include <QImage>
#include <cstdlib>
#include <QPainter>
#include <QScrollBar>
#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

TEST(ControlPageViewTest, ThePageViewShowsTheRenderersPagesWithTheHeader) {
    testing_support::ensureWidgetApplication();
    documents::DocumentTextControl control;
    documents::UsePageRenderer(control);
    control.resize(700, 600);
    control.parts().mainText().setPlainText("Body text");
    control.parts().setHeaderFooterSet(documents::kHeaderPart);
    control.parts().part(documents::kHeaderPart)->setPlainText("Head");
    control.SetViewMode(2);

    const QImage shown = control.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage expected(shown.size(), QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        const QPoint scroll(control.horizontalScrollBar()->value(), control.verticalScrollBar()->value());
        documents::paintDocumentPageView(control.parts(), painter, QRect(QPoint(0, 0), shown.size()), scroll);
    }
    if (const char* look = getenv("TRELLISANDE_LOOK")) control.grab().save(look);
    EXPECT_EQ(shown.pixel(2, 2), qRgb(128, 128, 128)) << "the ground around the pages";
    EXPECT_EQ(shown, expected);
}

} // namespace
