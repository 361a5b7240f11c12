// The guarded text controls, both kinds, pasted into with Ctrl+V: data
// without formats (what an X clipboard nobody owns gives) and data they
// cannot read paste nothing; text pastes, also from data whose owner leaves
// once it has been read.

#include "app/base/paste_guard.h"

#include "tests/support/widget_application.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QByteArray>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace {

// Data whose owner gives its forms and its text once and is then gone, as
// another program that quits during the paste: asked again, it has no form
// and no bytes.
class LeavingOwnerData : public QMimeData {
public:
    QStringList formats() const override { return m_formatsAsked++ == 0 ? QStringList{"text/plain"} : QStringList(); }

protected:
    QVariant retrieveData(const QString&, QMetaType) const override {
        return m_textAsked++ == 0 ? QVariant(QByteArray("pasted")) : QVariant();
    }

private:
    mutable int m_formatsAsked = 0;
    mutable int m_textAsked = 0;
};

template <class TextControl>
class PasteGuardTest : public ::testing::Test {
protected:
    void SetUp() override { testing_support::ensureWidgetApplication(); }
    void TearDown() override { QGuiApplication::clipboard()->clear(); }
};

using TextControls = ::testing::Types<QTextEdit, QPlainTextEdit>;
TYPED_TEST_SUITE(PasteGuardTest, TextControls);

TYPED_TEST(PasteGuardTest, PastesOnlyWhatItCanRead) {
    const auto dataWith = [](const char* format, const QByteArray& bytes) {
        return [format, bytes] {
            auto* data = new QMimeData;
            data->setData(format, bytes);
            return data;
        };
    };
    struct Case {
        const char* name;
        std::function<QMimeData*()> make;
        QString pasted;
    };
    const Case cases[] = {
        {"no format", [] { return new QMimeData; }, ""},
        {"foreign data", dataWith("application/x-foreign-drawing", "\x01\x02"), ""},
        {"text", dataWith("text/plain", "pasted"), "pasted"},
        {"text whose owner leaves once it is read", [] { return new LeavingOwnerData; }, "pasted"},
    };
    shell::PasteGuarded<TypeParam> control;
    control.show();
    for (const Case& c : cases) {
        QGuiApplication::clipboard()->setMimeData(c.make());
        control.clear();
        QTest::keyClick(&control, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(control.toPlainText(), c.pasted) << c.name;
    }
}

} // namespace
