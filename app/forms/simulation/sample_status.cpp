// A sample played behind a dialog's status line, with the red hold of its error.

#include "app/forms/simulation/sample_status.h"

#include "app/base/events.h"
#include "app/base/wait_pointer.h"
#include "app/simulation/status_hold.h"

#include <QLabel>

namespace sample_status {

constexpr float kErrorHoldSeconds = 4;

void colourStatus(QLabel* status, const QColor& back, const QColor& fore) {
    QPalette colours = status->palette();
    colours.setColor(QPalette::Window, back);
    colours.setColor(QPalette::WindowText, fore);
    status->setPalette(colours);
    status->setAutoFillBackground(true);
}

void colourNormally(QLabel* status) {
    const QPalette standard;
    colourStatus(status, standard.color(QPalette::Button), standard.color(QPalette::ButtonText));
}

// No window events run while a sample plays or its error holds, so each
// change of the status is painted at once.
void showStatus(QLabel* status, const QString& text) {
    status->setText(text);
    status->show();
    status->repaint();
}

void showNormalStatus(QLabel* status, const QString& text) {
    colourNormally(status);
    showStatus(status, text);
}

void enable(const std::vector<QWidget*>& controls, bool on) {
    for (QWidget* control : controls) control->setEnabled(on);
}

} // namespace sample_status

void PlaySampleShowingStatus(const SamplePlay& play, QLabel* status, const std::vector<QWidget*>& controls) {
    using namespace sample_status;
    {
        const shell::WaitPointer hourglass;
        enable(controls, false);
        showNormalStatus(status, " Extracting the sound effect sample from the library...");
        const simulation::SampleOutcome outcome =
            play([status] { showNormalStatus(status, " Playing the sound effect sample..."); });
        if (outcome == simulation::SampleOutcome::NotValid) {
            colourStatus(status, Qt::red, Qt::white);
            showStatus(status, " Error: The library name or record index is not valid!");
            simulation::HoldWithoutEvents(kErrorHoldSeconds);
        }
    }
    shell::ProcessPendingEvents();
    enable(controls, true);
    colourNormally(status);
    status->hide();
}
