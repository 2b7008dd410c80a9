#pragma once

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace pabx {

class TipWindow;

// A balloon tip attached to one control: hovering over the control shows a top-most tip with a
// bold title, an icon and a body text. Create() replaces the tip window; setting the title, text
// or icon while a window exists updates it at once.
class Tooltip : public QObject {
    Q_OBJECT
public:
    enum IconKind { NoIcon = 0, InformationIcon = 1, WarningIcon = 2, ErrorIcon = 3 };
    static constexpr int BalloonStyle = 1;

    explicit Tooltip(QObject* parent = nullptr);
    ~Tooltip() override;

    QWidget* ParentControl() const { return parent_; }
    void setParentControl(QWidget* control);
    QString Title() const { return title_; }
    void setTitle(const QString& title);
    QString TipText() const { return text_; }
    void setTipText(const QString& text);
    int Icon() const { return icon_; }
    void setIcon(int icon);
    int Style() const { return style_; }
    void setStyle(int style) { style_ = style; }
    bool Centered() const { return centered_; }
    void setCentered(bool centered) { centered_ = centered; }
    void setForeColor(const QColor& colour) { foreColor_ = colour; }
    void setBackColor(const QColor& colour) { backColor_ = colour; }

    // Destroys the tip window this object owns and, when a parent control is set, creates a new one.
    void Create();
    // The current tip window (nullptr before the first Create or without a parent control).
    QWidget* window() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateWindow();
    void showAt(const QPoint& globalPos);

    QPointer<QWidget> parent_;
    QPointer<TipWindow> window_;
    QString title_;
    QString text_;
    int icon_ = NoIcon;
    int style_ = 0;
    bool centered_ = false;
    QColor foreColor_;
    QColor backColor_;
};

} // namespace pabx
