#pragma once

#include "transfer/FileChooser.h"
#include "transfer/VoiceImage.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace pabx {

class TransferProgressBar;
class VoiceDownload;

// "语音下传": chooses the prompt the switch plays to outside callers and sends voice data to the
// switch with VoiceDownload. The download button's caption names the kind of download; F12
// switches it between the self-recorded prompt and the fixed voice set. Closing the window
// abandons a running download.
class frmVoiceDownload final : public QDialog {
    Q_OBJECT
public:
    explicit frmVoiceDownload(VoiceDownload& voice, QWidget* parent = nullptr);

    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // Each opening: the state box says "空闲", the button offers the self-recorded prompt, the
    // option follows the stored choice (and is sent to the switch as a click would).
    void prepare(bool selfRecordedChosen);
    // The download button.
    void download();
    // F12.
    void toggleKind();
    VoiceKind kind() const;
    void done(int result) override;

    QRadioButton* optGeneralVoice;
    QRadioButton* optSelfRecord;
    QPushButton* btnDownload;
    QPlainTextEdit* txtState;
    TransferProgressBar* progressBar;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QWidget* buildPromptFrame();

    VoiceDownload& voice_;
    FileChooser chooseFile_;
};

} // namespace pabx
