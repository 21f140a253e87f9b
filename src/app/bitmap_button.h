#pragma once
// A button drawn entirely from pictures: one for the normal state, one while pressed and
// one while disabled, scaled to the button's size.

#include <QAbstractButton>
#include <QColor>
#include <QPixmap>
#include <QRectF>
#include <QString>

namespace gpsu::app {

// One of the window's pictures (":/name.png"), the @2x one where there is one, which keeps
// the window crisp on high-density screens.
QPixmap windowPicture(const QString& name);

class CBitmapButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit CBitmapButton(QWidget* parent = nullptr);
    // The pictures for the normal, pressed and disabled states; a null one falls back to
    // the normal picture.
    void LoadBitmaps(const QPixmap& normal, const QPixmap& selected = {}, const QPixmap& disabled = {});
    QSize sizeHint() const override;
    // A caption painted over the one drawn into the pictures (in English), in band (the
    // pictures' own coordinates), for another language; empty: the pictures as they are.
    void SetCaption(const QString& text, const QRectF& band, const QColor& ink);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintCaption(QPainter& painter, const QPixmap& picture);

    QPixmap normal_, selected_, disabled_;
    QString caption_;
    QRectF band_;
    QColor ink_;
};

} // namespace gpsu::app
