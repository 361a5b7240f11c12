// The steps of a long load into a document: the readers report how far they
// have read their file, the layout how far it has laid the text out; whoever
// shows the load's progress receives the reports, and can stop the load.
#pragma once

#include <functional>

class QTextDocument;

namespace documents {

// Reports that a fraction (0 to 1) of the current stage of a load is done;
// false once the load is to stop, which the reporter takes as the end of
// its work. Without a receiver: true.
bool ReportLoadStep(double fraction);
// Whether a receiver takes a load's steps now.
bool LoadStepsReceived();

// Lays the text out a piece at a time while a receiver takes the load's
// steps, reporting after each piece the characters laid out, counted on from
// `before`, of `total`. Without a receiver, or once the load is to stop, the
// text is left to lay itself out when it is next asked.
void LayOutReportingSteps(QTextDocument& text, int before, int total);

// While it lives, the load's reports go to the receiver, which answers
// whether the load goes on; the receiver before it is back afterwards. The
// one receiver is the readers' own, outside the program's state, as the
// readers serve the fuzz targets without the program.
class LoadStepReceiver {
public:
    explicit LoadStepReceiver(std::function<bool(double fraction)> receiver);
    ~LoadStepReceiver();
    LoadStepReceiver(const LoadStepReceiver&) = delete;
    LoadStepReceiver& operator=(const LoadStepReceiver&) = delete;

private:
    std::function<bool(double)> m_before;
};

} // namespace documents
