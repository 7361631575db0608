#include "gui/lazy_icon_style.h"

#include <QApplication>
#include <QIconEngine>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

#include <optional>

namespace {

// The style's icon, asked for at the first paint or query.
class LazyStandardIcon final : public QIconEngine {
public:
    LazyStandardIcon(QStyle* style, QStyle::StandardPixmap pixmap, const QWidget* widget)
        : m_style(style), m_pixmap(pixmap), m_widget(const_cast<QWidget*>(widget))
    {
    }

    QIconEngine* clone() const override { return new LazyStandardIcon(m_style, m_pixmap, m_widget); }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        return icon().pixmap(size, scale, mode, state);
    }
    // Asked for when a widget is laid out, which need not read the images: the style's icons come in every size.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon ? m_icon->actualSize(size, mode, state) : size;
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    bool isNull() override { return icon().isNull(); }

private:
    const QIcon& icon()
    {
        if (!m_icon)
            m_icon = m_style ? m_style->standardIcon(m_pixmap, nullptr, m_widget) : QIcon();
        return *m_icon;
    }

    QPointer<QStyle> m_style;
    QStyle::StandardPixmap m_pixmap;
    QPointer<QWidget> m_widget; // the style may draw for its direction; gone, the icon is the plain one
    std::optional<QIcon> m_icon;
};

class LazyIconStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override
    {
        // An option lives only for this call: an icon that depends on one is made at once.
        if (option)
            return QProxyStyle::standardIcon(pixmap, option, widget);
        return QIcon(new LazyStandardIcon(baseStyle(), pixmap, widget));
    }
};

} // namespace

void installLazyIconStyle()
{
    QApplication::setStyle(new LazyIconStyle(QStyleFactory::create(QApplication::style()->name())));
}
