// The "New Project Wizard": a project template picked from the templates
// folder, its settings changed on five pages and saved at Finish, whose path
// the new-project command then builds the new diagram from. The window works
// on the current project template itself.
#pragma once

#include "app/base/project_template.h"
#include "app/base/skins.h"
#include "app/projects/project_wizard.h"

#include <QDialog>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QToolButton;
class WizardSpinBox;

class frmNewProject : public QDialog, public shell::SkinColouredWindow {
    Q_OBJECT
public:
    explicit frmNewProject(QWidget* owner = nullptr);
    ~frmNewProject() override;

    void ApplySkin() override;

    // The template file Finish saved; "" when nothing was saved.
    QString PRV_RetPath;
    // True when the window was closed without Finish.
    bool PRV_Cancel = false;

    static constexpr int32_t kPages = 6;
    // The least size in pixels; wider where the captions need it.
    static constexpr int32_t kLeastWidth = 760;
    static constexpr int32_t kLeastHeight = 572;
    static constexpr int32_t kMainDocumentPage = 2;
    static constexpr int32_t kLabelsPage = 3;
    static constexpr int32_t kWorkbookPage = 4;
    static constexpr int32_t kNotesPage = 5;

    std::array<QToolButton*, kPages> ssoptPage{};
    std::array<QWidget*, kPages> picPage{};
    std::array<QLabel*, kPages> sspnlPageDescription{};
    // Previous, Next, Finish, Save Template As..., Delete Template...
    std::array<QPushButton*, 5> Command1{};

    QListWidget* ctlistTemplates = nullptr;

    QWidget* picSettings = nullptr;
    WizardSpinBox* ctnRungs = nullptr;
    WizardSpinBox* ctnColumns = nullptr;
    QLabel* lblMaxRungs = nullptr;
    QLabel* lblMaxColumns = nullptr;
    WizardSpinBox* ctnVerticalGridSpacing = nullptr;
    WizardSpinBox* ctnHorizontalGridSpacing = nullptr;
    QComboBox* comboDiagramSpacingTextLayout = nullptr;
    std::array<QRadioButton*, 4> optPower{};
    QCheckBox* chkIncludeRungNumbers = nullptr;
    QPushButton* cmdSoundEffectChannels = nullptr;
    QPushButton* cmdSoundEffectVolume = nullptr;
    QLineEdit* txtDiagramFileName = nullptr;
    std::array<QPushButton*, 2> cmdDiagramBrowse{};
    QLineEdit* txtLegendFileName = nullptr;
    std::array<QPushButton*, 2> cmdLegendBrowse{};

    documents::DocumentTextControl* txDocument = nullptr;
    QLineEdit* txtDocumentFileName = nullptr;
    std::array<QPushButton*, 3> cmdDocumentBrowse{};
    documents::DocumentTextControl* txWorkbook = nullptr;
    QLineEdit* txtWorkbookFileName = nullptr;
    std::array<QPushButton*, 3> cmdWorkbookBrowse{};
    documents::DocumentTextControl* txNotes = nullptr;
    QLineEdit* txtNotesFileName = nullptr;
    std::array<QPushButton*, 3> cmdNotesBrowse{};

    std::array<QWidget*, 1> picLabels{};
    std::array<QWidget*, 2> picPageOutline{};
    QWidget* shapeLabel = nullptr;
    QWidget* shapeLabelTape = nullptr;
    QLineEdit* txtLabelsFileName = nullptr;
    std::array<QPushButton*, 2> cmdLabelsBrowse{};
    // The shapes the last drawing placed, tapes and labels 1..n.
    std::vector<QWidget*> labelShapes;
    std::vector<QWidget*> tapeShapes;

    // The page shown.
    int32_t selectedPage() const { return m_page; }

    void FillTemplateList();
    // Selects list item i: the caption names it and its file is loaded.
    void SelectTemplate(int32_t index);
    void ShowTemplateInWizard();
    void ShowWizardPage(int32_t page);
    void UpdateWizardButtons();
    void DeleteSelectedTemplate();
    void DrawLabelSheetPreview(const LabelDocument& sheet);

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void resizeEvent(QResizeEvent* event) override;
    // A new skin or hue changes what the tabs need: they are laid out again.
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    // One of the three document pages and its part of the template.
    struct DocumentPage {
        int32_t page = 0;
        documents::DocumentTextControl* preview = nullptr;
        QLineEdit* path = nullptr;
        std::array<QPushButton*, 3>* buttons = nullptr;
        DocumentPageSettings ProjectTemplateDocuments::*settings = nullptr;
        const char* pathKey = "";
        const char* typeKey = "";
        bool pageSettingsApplied = false;
    };

    void buildTabs();
    void buildTemplateList();
    void buildSettingsPage();
    void buildDocumentPage(DocumentPage& document, const QString& name, const QString& prefix);
    void buildLabelsPage();
    void buildButtons();
    void layOut();
    void layOutTabs(int32_t rowWidth);
    void fitToCaptions();
    int32_t widestTab() const;
    int32_t wideButtonWidth() const;
    void layOutSettingsPage();
    void layOutPathBar(QWidget* page, QLabel* label, QLineEdit* box, const std::vector<QPushButton*>& buttons,
                       int32_t rightGap);
    void enforceSizeRule();

    void showLimits();
    void takeGridValue(WizardSpinBox* box);
    void takeSpacing(WizardSpinBox* box);
    void browseDiagramTemplate();
    void browseLegend();
    void writePathBoxes();
    void showDocumentPage(DocumentPage& document);
    void browseDocument(DocumentPage& document);
    void clearDocument(DocumentPage& document);
    void documentOptions(DocumentPage& document);
    void selectLabelTemplate();
    void clearLabelTemplate();
    void finish();
    void saveTemplateAs();
    bool templateReadyToSave();

    DocumentPageSettings& settingsOf(const DocumentPage& document) const;
    QStringList projectItems() const;

    int32_t m_page = 0;
    bool m_labelsDrawn = false;
    bool m_enforcingRule = false;
    // The file "Save Template As..." wrote, for a Finish without a selected item.
    QString m_savedAsPath;
    std::array<DocumentPage, 3> m_documents;
    // Every control has been made, so the window can be laid out.
    bool m_built = false;
    std::array<QLabel*, 3> m_pathLabels{};
    QLabel* m_labelsPathLabel = nullptr;
    QButtonGroup* m_tabs = nullptr;
    std::vector<QLabel*> m_rowLabels;
    std::vector<QLabel*> m_fieldLabels;
    QLabel* m_tabLine = nullptr;
};
