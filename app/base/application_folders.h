// The folders and files the program works in. Start-up computes them once;
// every other part of the program reads them from here.
#pragma once

#include <QString>

namespace shell {

struct ApplicationFolderPaths {
    QString ProgramFolder;           // the folder of the program's executable
    QString ApplicationDataFolder;   // the data base folder + "VEK Software/Trellisande"
    QString DocumentsDataFolder;     // the documents base folder + "VEK Software/Trellisande"
    QString UserDataFolder;          // the user's data folder + "VEK Software/Trellisande": takes the writes
                                     // a data folder gets and is searched first (data_folders.h)
    QString InstancesFolder;         // the user's state folder + "VEK Software/Trellisande/Temp": holds
                                     // each running copy's private folder, owner-only
    QString ProgramFilesFolder;      // ApplicationDataFolder + "Program Files"
    QString SoundLibraryFolder;      // ApplicationDataFolder + "Sound Effect Libraries"
    QString TipsFolder;              // ApplicationDataFolder + "Tips"
    QString TempFolder;              // the instance's private folder inside InstancesFolder
    QString SkinsFolder;             // ApplicationDataFolder + "Skins"
    QString ModifiedLibraryFolder;   // UserDataFolder + "Library/Modified Library"
    QString ExportFolder;            // "Export Folder Path" of the command line, else ApplicationDataFolder + "Export"
    QString VectorSymbolsFolder;     // ExportFolder + "Vector Symbols"
    QString SchemeFile;              // ProgramFilesFolder + "Trellisande Schemes.dat"
    QString HelpFile;                // ProgramFilesFolder + "Trellisande.chm"
    QString ActiveHelpFolder;        // ApplicationDataFolder + "Active Help"
    QString ShippedDocumentsFolder;  // ApplicationDataFolder + "Shipped Documents": what a user's first start
                                     // puts into DocumentsDataFolder (shipped_documents.h)
    QString SymbolLibrariesFolder;   // DocumentsDataFolder + "Symbol Libraries"
    QString UserProgramFilesFolder;  // DocumentsDataFolder + "Program Files"
    QString ProjectWizardFolder;     // DocumentsDataFolder + "Project Wizard Templates"
    QString WireLabelTemplatesFolder;  // DocumentsDataFolder + "Wire Label Templates"
    QString MainIniFile;             // UserProgramFilesFolder + "Trellisande.ini"
    QString GeneralIniFile;          // UserProgramFilesFolder + "General.ini"
    QString DownloadWizardIniFile;   // UserProgramFilesFolder + "Download Wizard.ini"
};

} // namespace shell
