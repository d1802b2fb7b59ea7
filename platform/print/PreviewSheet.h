#pragma once

// Inside the platform: the print preview's sheet, a page's picture with a thin shadow below and
// to the right of it, in a margin through which the view's grey shows. Its size follows the
// picture.

#include <QPixmap>
#include <QWidget>

class PreviewSheet : public QWidget
{
    Q_OBJECT

public:
    // Around the sheet, at each side: room for the shadow, and grey to set the sheet off.
    static constexpr int kMargin = 12;

    explicit PreviewSheet(QWidget* parent);

    // Shows `picture` at its device pixel ratio; a null picture shows nothing.
    void SetPicture(const QPixmap& picture);
    // Where the sheet lies in the widget.
    QRect SheetRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_picture;
};
