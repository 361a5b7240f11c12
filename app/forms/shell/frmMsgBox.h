// The program's own message window: the message with its icon on a panel in
// the skin's message colours (the plain look's without a skin), an optional
// check box, and the button set's row of buttons.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

class QCheckBox;
class QLabel;
class QPushButton;
class QTextEdit;

class frmMsgBox : public QDialog {
    Q_OBJECT
public:
    explicit frmMsgBox(QWidget* parent = nullptr);
    ~frmMsgBox() override;

    // Lays the window out for one message (style as the message-box service
    // takes it); it does not show it.
    void Setup(const QString& msgText, uint32_t buttons, const QString& msgTitle, const QString& chkText,
               int32_t chkValue);

    // A button's click: its code becomes the answer and the window closes.
    void Command1_Click(int index);
    // The close box: answers with the set's close-box button.
    void reject() override;

    int32_t PRV_ButtonClicked = 0;  // the code of the button that closed the window
    int32_t PRV_CheckValue = 0;     // the check box's state, 0 or 1
    bool PRV_Canceled = false;      // closed with the close box

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int placeIcon(uint32_t style);
    void setUpCheckBox(const QString& text, int32_t value);
    void addButton(int32_t code, const QString& caption);
    void createButtons(uint32_t style);
    int buttonRowWidth() const;
    int textWidthFor(const QString& text, int textLeft) const;
    int lineCount() const;
    void layOutText(const QString& text, int textLeft);
    void sizeWindowAndPlaceControls();

    QCheckBox* m_check1;
    QWidget* m_picture1;
    QTextEdit* m_text1;
    QLabel* m_image1;
    std::vector<QPushButton*> m_command1;
    std::vector<int32_t> m_buttonCodes;
    int m_cancelButtonIndex = -1;  // the button the close box stands for
    int m_escapeButtonIndex = 0;
    int m_defaultButtonIndex = 0;
};
