// The guarded text controls, both kinds, pasted into with Ctrl+V: data
// without formats (what an X clipboard nobody owns gives) and data they
// cannot read paste nothing; text pastes.

#include "app/base/paste_guard.h"

#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>

namespace {

template <class TextControl>
class PasteGuardTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ensureWidgetApplication(); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

using TextControls = ::testing::Types<QTextEdit, QPlainTextEdit>;
TYPED_TEST_SUITE(PasteGuardTest, TextControls);

TYPED_TEST(PasteGuardTest, PastesOnlyWhatItCanRead) {
    struct Case {
        const char* name;
        const char* format;
        QByteArray bytes;
        QString pasted;
    };
    const Case cases[] = {
        {"no format", nullptr, {}, ""},
        {"foreign data", "application/x-foreign-drawing", "\x01\x02", ""},
        {"text", "text/plain", "pasted", "pasted"},
    };
    shell::PasteGuarded<TypeParam> control;
    control.show();
    for (const Case& c : cases) {
        auto* data = new QMimeData;
        if (c.format != nullptr) data->setData(c.format, c.bytes);
        QGuiApplication::clipboard()->setMimeData(data);
        control.clear();
        QTest::keyClick(&control, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(control.toPlainText(), c.pasted) << c.name;
    }
}

} // namespace
