// A document text control alone, shown offscreen at a fixed size, with the
// errors it raised recorded, for the tests of its operations.
#pragma once

#include "app/base/program_state.h"
#include "app/documents/text_control/document_text_control.h"
#include "tests/support/widget_application.h"

#include <QTest>
#include <gtest/gtest.h>
#include <vector>

namespace testing_support {

class TextControlTest : public ::testing::Test {
protected:
    TextControlTest() {
        ensureWidgetApplication();
        shell::Program().reset();
        control = std::make_unique<documents::DocumentTextControl>();
        control->resize(800, 600);
        control->show();
        QObject::connect(control.get(), &documents::DocumentTextControl::errorRaised,
                         [this](int32_t number, const QString&) { errors.push_back(number); });
    }
    ~TextControlTest() override { shell::Program().reset(); }

    // Types the text as a user would, at the caret.
    void type(const QString& text) { QTest::keyClicks(control.get(), text); }
    QString text() const { return control->toPlainText(); }

    std::unique_ptr<documents::DocumentTextControl> control;
    std::vector<int32_t> errors;
};

} // namespace testing_support
