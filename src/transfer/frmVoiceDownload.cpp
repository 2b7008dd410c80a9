/*
 * Lays out the voice download dialog and relays between the operator and VoiceDownload. The radio
 * buttons pass on the prompt choice, and the download button starts a download of the kind named
 * by its own caption. The state text, the block count and each sent block come back as signals to
 * the text box and the progress bar. Show and hide events tell VoiceDownload whether the state box
 * is visible, and done cancels a running download.
 */
#include "transfer/frmVoiceDownload.h"

#include "transfer/TransferProgressBar.h"
#include "transfer/TransferTexts.h"
#include "transfer/VoiceDownload.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace pabx {

namespace {
constexpr int StateBoxWidth = 300;
constexpr int HelpWidth = 330;
constexpr int BodyHeight = 260;
} // namespace

frmVoiceDownload::frmVoiceDownload(VoiceDownload& voice, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint),
      optGeneralVoice(new QRadioButton(TransferText::GeneralVoice)),
      optSelfRecord(new QRadioButton(TransferText::SelfRecordedVoice)),
      btnDownload(new QPushButton(TransferText::SendSelfRecorded)), txtState(new QPlainTextEdit),
      progressBar(new TransferProgressBar), voice_(voice), chooseFile_(openFileDialog(this)) {
    setObjectName(QStringLiteral("frmVoiceDownload"));
    setWindowTitle(TransferText::VoiceCaption);
    setModal(true);

    txtState->setObjectName(QStringLiteral("txtState"));
    txtState->setReadOnly(true);
    txtState->setFixedSize(StateBoxWidth, BodyHeight);
    auto* help = new QLabel(TransferText::VoiceHelp);
    help->setWordWrap(true);
    help->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    help->setFixedSize(HelpWidth, BodyHeight);

    auto* body = new QHBoxLayout;
    body->addWidget(txtState);
    body->addWidget(help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(buildPromptFrame());
    layout->addWidget(btnDownload);
    layout->addLayout(body);
    layout->addWidget(progressBar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // clicked is emitted only when the button is activated, not on setChecked, so these lambdas
    // fire only when the operator chooses.
    connect(optGeneralVoice, &QRadioButton::clicked, this, [this] { voice_.choosePrompt(false); });
    connect(optSelfRecord, &QRadioButton::clicked, this, [this] { voice_.choosePrompt(true); });
    connect(btnDownload, &QPushButton::clicked, this, &frmVoiceDownload::download);
    connect(&voice_, &VoiceDownload::stateTextChanged, txtState, &QPlainTextEdit::setPlainText);
    connect(&voice_, &VoiceDownload::sendingBlocks, progressBar, &TransferProgressBar::begin);
    connect(&voice_, &VoiceDownload::blockSent, progressBar, &QProgressBar::setValue);
    connect(&voice_, &VoiceDownload::sendingEnded, progressBar, &TransferProgressBar::end);
}

QWidget* frmVoiceDownload::buildPromptFrame() {
    auto* frame = new QGroupBox(TransferText::PromptFrame);
    auto* options = new QHBoxLayout(frame);
    options->addWidget(optGeneralVoice);
    options->addWidget(optSelfRecord);
    options->addStretch(1);
    return frame;
}

void frmVoiceDownload::prepare(bool selfRecordedChosen) {
    voice_.resetStateText();
    btnDownload->setText(TransferText::SendSelfRecorded);
    QRadioButton* chosen = selfRecordedChosen ? optSelfRecord : optGeneralVoice;
    chosen->setChecked(true);
    // setChecked above emits no clicked, so the stored choice is sent to the switch here directly.
    voice_.choosePrompt(selfRecordedChosen);
}

VoiceKind frmVoiceDownload::kind() const {
    // The caption is the only place the chosen kind is kept. Any caption other than SendFixed
    // counts as the self-recorded prompt.
    return btnDownload->text() == TransferText::SendFixed ? VoiceKind::Fixed : VoiceKind::SelfRecorded;
}

void frmVoiceDownload::toggleKind() {
    // Each F12 flips the caption, for example from SendSelfRecorded to SendFixed, and the next F12
    // flips it back.
    btnDownload->setText(kind() == VoiceKind::Fixed ? TransferText::SendSelfRecorded
                                                    : TransferText::SendFixed);
}

void frmVoiceDownload::download() {
    if (!voice_.linkReady())
        return;
    // The button is disabled for the whole call so a second click cannot start another download.
    btnDownload->setEnabled(false);
    // The kind is fixed before the chooser opens, and the chosen file is checked against that
    // kind.
    const VoiceKind chosenKind = kind();
    const QString path = chooseFile_(TransferText::OpenVoiceTitle, TransferText::VoiceFilter);
    // An empty path from a cancelled chooser is passed on as it is. The Outcome is not used here,
    // because VoiceDownload shows its own refusals.
    voice_.download(chosenKind, path);
    btnDownload->setEnabled(true);
}

void frmVoiceDownload::done(int result) {
    // cancel abandons the download and resumes the send queue before the dialog closes.
    voice_.cancel();
    QDialog::done(result);
}

// Keys no control of the window takes come here, whichever has the focus.
void frmVoiceDownload::keyPressEvent(QKeyEvent* event) {
    // F12 only swaps the caption. Every other key goes to QDialog, so Escape and Enter keep their
    // usual effect.
    if (event->key() == Qt::Key_F12)
        toggleKind();
    else
        QDialog::keyPressEvent(event);
}

void frmVoiceDownload::showEvent(QShowEvent* event) {
    // Reports change the state box only while this is true, so it is set on show and cleared on
    // hide.
    voice_.setStateBoxShown(true);
    QDialog::showEvent(event);
}

void frmVoiceDownload::hideEvent(QHideEvent* event) {
    voice_.setStateBoxShown(false);
    QDialog::hideEvent(event);
}

} // namespace pabx
