// The main window's word on where a PDF job went: the PDF printer writes each
// job as a new file into its folder, and its name shows in the status bar,
// with no box to dismiss: in the main window's wide panel, where the
// pointer's status replaces it later, and in the document status bar's
// message panel, which covers the main window's in the documents' views.
#pragma once

#include <vector>

class QLabel;
class QString;

class PrintedFileNotice {
public:
    // Listens to the PDF printer for as long as it lives.
    explicit PrintedFileNotice(std::vector<QLabel*> panels);
    ~PrintedFileNotice();
    PrintedFileNotice(const PrintedFileNotice&) = delete;
    PrintedFileNotice& operator=(const PrintedFileNotice&) = delete;

private:
    // "Printed to", the file's name in quotes and "in" its folder: a panel
    // too narrow for the whole line cuts the folder, not the name.
    void show(const QString& file);

    std::vector<QLabel*> m_panels;
};
