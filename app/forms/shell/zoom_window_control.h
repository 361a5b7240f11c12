// The drawing layer's zoom window: a small floating window that, while it is
// switched on, follows the cursor over its target panes and shows the pane
// around the cursor enlarged, with a cross at the cursor. The corner members
// hold what the drawing code hands over and reads back. It is set up through numbered members,
// as the drawing code knows it; a member may instead follow a value it is
// given by reference.
#pragma once

#include "app/forms/shell/cursor_view.h"

#include <QImage>
#include <QWidget>
#include <array>
#include <cstdint>

class QTimer;

class VistrelV10 : public QWidget {
    Q_OBJECT
public:
    // The members by number (colours are 0x00BBGGRR; flags are non-zero for true).
    enum Member : int32_t {
        kReserved = 3,         // kept for the drawing code, unused here
        kFrameWidth = 4,       // the frame around the view, pixels
        kCrossWidth = 5,       // the cross at the cursor, pixels
        kCursorGap = 6,        // from the cursor to the window's corner, pixels
        kCrossLength = 7,      // each arm of the cross, pixels
        kMarkWidth = 8,        // the size of a corner's mark, kept for the drawing code
        kMarkHeight = 9,
        kFrameColour = 10,
        kFollowInterval = 11,  // how often the window follows the cursor, ms
        kShowCornerMarks = 12, // flag, kept for the drawing code with the corner colours
        kSecondCornerColour = 13,
        kCrossColour = 14,
        kBackColour = 15,      // the window around the view and the area beyond a pane
        kCrossStyle = 16,      // pen style of the cross: 0 solid, 1 dashed, 2 dotted
        kShowCross = 17,       // flag
        kFirstCornerColour = 19,
        kMode = 20,            // 1 a tool is chosen or a shape drawn, -1 a resize
        kFirstTarget = 21,     // window handles of the panes it follows
        kSecondTarget = 22,
        kOwner = 23,           // the main window's handle
        kShapeKind = 24,       // the drawing-object kind being drawn
        kDrawing = 25,         // 1 while a shape is drawn or resized
        kConstraint = 26,      // 0 free, 1 x fixed, 2 y fixed, 3 proportional
        kFirstPointSet = 27,   // the first corner and whether it is set (100 % pixels)
        kFirstX = 28,
        kFirstY = 29,
        kSecondPointSet = 30,  // the second corner likewise
        kSecondX = 31,
        kSecondY = 32,
        kEnabled = 33,         // switched on: follows the cursor
        kBusy = 34,            // read: non-zero while it takes a corner itself (never here)
        kDelay = 44,           // how long the cursor rests before the window shows, ms
        kWindowSide = 45,      // the whole window, pixels
        kViewSide = 46,        // the enlarged view inside it, pixels
        kMagnification = 47,   // how many times the view enlarges the pane
        kLastMember = 47,
    };

    explicit VistrelV10(QWidget* owner);

    // Sets a member's value; switching kEnabled on starts following the
    // cursor, off hides the window. Members outside 1..kLastMember are ignored.
    void SetMember(int32_t member, int32_t value);
    // The member follows the value from now on, until it is set again.
    void SetMemberReference(int32_t member, const int32_t* source);
    int32_t Member(int32_t member) const;

    // How the window finds the panes behind its target handles.
    WindowFinder FindWindow;

    // One step of following the cursor (the follow timer's tick).
    void Follow();

signals:
    // A member was set or bound, in the order the program sets them.
    void MemberSet(int32_t member);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void switchOn(bool on);
    QColor colourOf(int32_t member) const;

    std::array<int32_t, kLastMember + 1> m_values{};
    std::array<const int32_t*, kLastMember + 1> m_references{};
    QTimer* m_follow = nullptr;
    QImage m_view;
    QPoint m_lastCursor{-1, -1};
    uint32_t m_restingSince = 0;
};
