// The one receiver of a load's steps.

#include "app/documents/exchange/load_steps.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <utility>

namespace documents {
namespace {

// How many pieces a text is laid out in.
constexpr int kLayoutPieces = 100;

std::function<bool(double)>& receiver() {
    static std::function<bool(double)> current;
    return current;
}

} // namespace

bool ReportLoadStep(double fraction) {
    const std::function<bool(double)>& current = receiver();
    return !current || current(fraction);
}

bool LoadStepsReceived() { return bool(receiver()); }

// Asking for a block's place lays the text out up to it.
void LayOutReportingSteps(QTextDocument& text, int before, int total) {
    if (!LoadStepsReceived() || total <= 0) return;
    QAbstractTextDocumentLayout* layout = text.documentLayout();
    const int piece = std::max(total / kLayoutPieces, 1);
    int next = piece;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (block.position() < next) continue;
        layout->blockBoundingRect(block);
        if (!ReportLoadStep(double(before + block.position()) / total)) return;
        next = block.position() + piece;
    }
}

LoadStepReceiver::LoadStepReceiver(std::function<bool(double fraction)> receiver)
    : m_before(std::exchange(documents::receiver(), std::move(receiver))) {}

LoadStepReceiver::~LoadStepReceiver() { receiver() = std::move(m_before); }

} // namespace documents
