#include "gui/button_pictures.h"

#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>

namespace {

class PictureEngine final : public QIconEngine {
public:
    explicit PictureEngine(ButtonPicture picture) : m_picture(picture) {}

    QIconEngine* clone() const override { return new PictureEngine(m_picture); }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        const qreal side = std::min(rect.width(), rect.height());
        if (side <= 0)
            return;
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        // Drawn on a 16 by 16 grid in the middle of the rectangle.
        painter->translate(rect.center().x() + 0.5 - side / 2, rect.center().y() + 0.5 - side / 2);
        painter->scale(side / 16, side / 16);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.4);
        draw(*painter);
        painter->restore();
    }

private:
    void draw(QPainter& painter) const
    {
        const auto pen = [](const char* colour, qreal width) {
            return QPen(QColor(QLatin1StringView(colour)), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        };
        switch (m_picture) {
        case ButtonPicture::Abort: // a red disc with a white cross
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0xc6, 0x28, 0x28));
            painter.drawEllipse(QRectF(1, 1, 14, 14));
            painter.setPen(pen("white", 2));
            painter.drawLine(QLineF(5.5, 5.5, 10.5, 10.5));
            painter.drawLine(QLineF(10.5, 5.5, 5.5, 10.5));
            break;
        case ButtonPicture::Compute: // a green tick
            painter.setPen(pen("#2e7d32", 2.5));
            painter.drawPolyline(QPolygonF({QPointF(2.5, 8.5), QPointF(6.5, 12.5), QPointF(13.5, 3.5)}));
            break;
        case ButtonPicture::Exit: // a dark cross
            painter.setPen(pen("#37474f", 2.5));
            painter.drawLine(QLineF(3.5, 3.5, 12.5, 12.5));
            painter.drawLine(QLineF(12.5, 3.5, 3.5, 12.5));
            break;
        case ButtonPicture::Clear: { // a blue arrow turning back to its start
            painter.setPen(pen("#1565c0", 2));
            QPainterPath arc;
            arc.arcMoveTo(QRectF(2.5, 2.5, 11, 11), 90);
            arc.arcTo(QRectF(2.5, 2.5, 11, 11), 90, 300);
            painter.drawPath(arc);
            painter.setPen(Qt::NoPen);
            painter.setBrush(QColor(0x15, 0x65, 0xc0));
            painter.drawPolygon(QPolygonF({QPointF(8, 0), QPointF(8, 5.5), QPointF(4.5, 2.75)}));
            break;
        }
        case ButtonPicture::None:
            break;
        }
    }

    ButtonPicture m_picture;
};

} // namespace

QIcon buttonPicture(ButtonPicture picture)
{
    if (picture == ButtonPicture::None)
        return {};
    return QIcon(new PictureEngine(picture));
}
