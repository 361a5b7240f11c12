/*
 * Checks HandleEvents by sending events directly to a watched object and to a bystander, then
 * comparing what the function saw with what the object itself received. A third object, the owner,
 * sets how long the function stays attached.
 */
#include "app/base/event_handler.h"

#include "tests/support/widget_application.h"

#include <QCoreApplication>
#include <QEvent>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Counts the events that reach it.
class Watched : public QObject {
public:
    int received = 0;

protected:
    bool event(QEvent* event) override {
        ++received;
        return QObject::event(event);
    }
};

TEST(HandleEvents, TheFunctionSeesTheWatchedObjectsEventsFirstUntilItsOwnerGoes) {
    testing_support::ensureWidgetApplication();
    Watched watched;
    Watched other;
    auto owner = std::make_unique<QObject>();
    std::vector<QEvent::Type> seen;
    HandleEvents(&watched, owner.get(), [&](QEvent* event) {
        seen.push_back(event->type());
        return event->type() == QEvent::User;
    });
    QEvent user(QEvent::User);
    QEvent timer(QEvent::Timer);
    QCoreApplication::sendEvent(&watched, &user);
    EXPECT_EQ(watched.received, 0) << "true from the function stops the event";
    QCoreApplication::sendEvent(&watched, &timer);
    EXPECT_EQ(watched.received, 1) << "false lets it through";
    QCoreApplication::sendEvent(&other, &user);
    EXPECT_EQ(seen, (std::vector<QEvent::Type>{QEvent::User, QEvent::Timer})) << "only the watched object's events";
    // Destroying the owner detaches the function, so the same user event that was stopped before
    // now reaches the object and takes received from 1 to 2.
    owner.reset();
    QCoreApplication::sendEvent(&watched, &user);
    EXPECT_EQ(seen.size(), 2u) << "nothing reaches the function once its owner is gone";
    EXPECT_EQ(watched.received, 2);
}

} // namespace
