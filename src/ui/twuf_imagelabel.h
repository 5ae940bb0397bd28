#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

class TWUF_ImageLabelPicture;

// A clickable tile: a picture with a caption under it. It switches between a default, a hover and
// a leave picture as the mouse enters and leaves the picture or the caption, and runs a long
// caption as a ticker while hovered.
class TWUF_ImageLabel : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QPixmap PictureDefault READ pictureDefault WRITE setPictureDefault)
    Q_PROPERTY(QPixmap PictureHover READ pictureHover WRITE setPictureHover)
    Q_PROPERTY(QPixmap PictureLeave READ pictureLeave WRITE setPictureLeave)
    Q_PROPERTY(bool HoverLeaveImage READ hoverLeaveImage WRITE setHoverLeaveImage)
    Q_PROPERTY(bool HoverLeaveLabel READ hoverLeaveLabel WRITE setHoverLeaveLabel)
    Q_PROPERTY(bool LockHover READ lockHover WRITE setLockHover)
    Q_PROPERTY(TAlign ImageAlign READ imageAlign WRITE setImageAlign)
    Q_PROPERTY(QString LabelCaption READ LabelCaption WRITE setLabelCaption)
    Q_PROPERTY(TAlign LabelAlign READ labelAlign WRITE setLabelAlign)
    Q_PROPERTY(int MarqueeIntervall READ marqueeIntervall WRITE setMarqueeIntervall)
    Q_PROPERTY(bool MarqueeOnHover READ marqueeOnHover WRITE setMarqueeOnHover)
    Q_PROPERTY(bool MarqueeRestoreOnLeave READ marqueeRestoreOnLeave WRITE setMarqueeRestoreOnLeave)
    Q_PROPERTY(QString Version READ version CONSTANT)

public:
    // Placement of a child inside the tile, as a docking layout does it: top and bottom first,
    // then left and right, the client child fills what is left.
    enum TAlign
    {
        alNone,
        alTop,
        alBottom,
        alLeft,
        alRight,
        alClient
    };
    Q_ENUM(TAlign)

    explicit TWUF_ImageLabel(QWidget *parent = nullptr);

    QWidget *SubImage() const;
    QLabel *SubLabel() const { return m_label; }
    // The picture shown right now: whichever was copied in last.
    QPixmap shownPicture() const;

    QPixmap pictureDefault() const { return m_pictureDefault; }
    void setPictureDefault(const QPixmap &picture);
    QPixmap pictureHover() const { return m_pictureHover; }
    void setPictureHover(const QPixmap &picture) { m_pictureHover = picture; }
    QPixmap pictureLeave() const { return m_pictureLeave; }
    void setPictureLeave(const QPixmap &picture) { m_pictureLeave = picture; }

    bool hoverLeaveImage() const { return m_hoverLeaveImage; }
    void setHoverLeaveImage(bool on) { m_hoverLeaveImage = on; }
    bool hoverLeaveLabel() const { return m_hoverLeaveLabel; }
    void setHoverLeaveLabel(bool on) { m_hoverLeaveLabel = on; }
    bool lockHover() const { return m_lockHover; }
    void setLockHover(bool on) { m_lockHover = on; }

    TAlign imageAlign() const { return m_imageAlign; }
    void setImageAlign(TAlign align);
    TAlign labelAlign() const { return m_labelAlign; }
    void setLabelAlign(TAlign align);

    // The stored caption, or the caption child's text when none is stored; either becomes the
    // ticker text.
    QString LabelCaption() const;
    void setLabelCaption(const QString &caption);

    int marqueeIntervall() const { return m_marqueeTimer.interval(); }
    void setMarqueeIntervall(int milliseconds) { m_marqueeTimer.setInterval(milliseconds); }
    bool marqueeOnHover() const { return m_marqueeOnHover; }
    void setMarqueeOnHover(bool on) { m_marqueeOnHover = on; }
    bool marqueeRestoreOnLeave() const { return m_marqueeRestoreOnLeave; }
    void setMarqueeRestoreOnLeave(bool on) { m_marqueeRestoreOnLeave = on; }
    bool isMarqueeRunning() const { return m_marqueeTimer.isActive(); }
    int marqueePosition() const { return m_marqueePosition; }

    QString version() const { return QStringLiteral("2024.06.27.1954"); }

    QSize sizeHint() const override;

public slots:
    void ToggleToDefault();
    void ToggleToHover();
    void ToggleToLeave();
    void ToggleHoverLeaveImageLabelOff();
    void ToggleHoverLeaveImageLabelOn();
    void ToggleLockHoverOff();
    void ToggleLockHoverOn();
    void StartMarquee();
    void StopMarquee();
    // One ticker step; the timer calls it.
    void MarqueeStep();

signals:
    void clicked();
    void doubleClicked();
    void mouseEntered();
    void mouseLeft();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void showPicture(const QPixmap &picture);
    void childEntered(bool switchPictures);
    void childLeft(bool switchPictures);
    void layoutChildren();
    void setCaptionText(const QString &text);
    void updateCaptionAlignment();

    TWUF_ImageLabelPicture *m_image = nullptr;
    QLabel *m_label = nullptr;
    QPixmap m_pictureDefault;
    QPixmap m_pictureHover;
    QPixmap m_pictureLeave;
    bool m_hoverLeaveImage = true;
    bool m_hoverLeaveLabel = true;
    bool m_lockHover = false;
    TAlign m_imageAlign = alClient;
    TAlign m_labelAlign = alBottom;
    QString m_labelCaption;
    mutable QString m_tickerText;
    int m_marqueePosition = 1;
    bool m_marqueeOnHover = true;
    bool m_marqueeRestoreOnLeave = true;
    QTimer m_marqueeTimer;
};
