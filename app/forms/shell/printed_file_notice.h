// The main window's word on where a PDF job went: the PDF printer writes each
// job as a new file into its folder, and its name shows in the status bar's
// wide panel, with no box to dismiss, until the pointer's status replaces it.
#pragma once

class QLabel;
class QString;

class PrintedFileNotice {
public:
    // Listens to the PDF printer for as long as it lives.
    explicit PrintedFileNotice(QLabel& panel);
    ~PrintedFileNotice();
    PrintedFileNotice(const PrintedFileNotice&) = delete;
    PrintedFileNotice& operator=(const PrintedFileNotice&) = delete;

private:
    // "Printed to" and the file in quotes; where the panel is too narrow for
    // the whole path, its folder is shortened in the middle, never its name.
    void show(const QString& file);

    QLabel& m_panel;
};
