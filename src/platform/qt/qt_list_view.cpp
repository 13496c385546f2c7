/*
 * Forwards the platform list view's calls to a ListTableView through a QPointer, so every call
 * does nothing once the widget is gone.
 */
#include "platform/qt/qt_list_view.h"

namespace tunelode::qt {

QtListView::QtListView(ListTableView* view, const Twips& twips) : view_(view), twips_(twips) {}

// The view's rows get the model's address, so the model must outlive the view or be detached
// first.
void QtListView::setModel(platform::ListViewModel& model)
{
    if (view_)
        view_->rows().setSource(&model);
}

void QtListView::detachModel()
{
    if (view_)
        view_->rows().setSource(nullptr);
}

void QtListView::setSize(int widthTwips, int heightTwips)
{
    // Sizes convert per axis with the Twips copy kept at construction.
    if (view_)
        view_->resize(twips_.toPixelsX(widthTwips), twips_.toPixelsY(heightTwips));
}

void QtListView::onColumnClick(std::function<void(int)> handler)
{
    if (view_)
        view_->setColumnClickHandler(std::move(handler));
}

void QtListView::onMouseDown(MouseDownHandler handler)
{
    if (view_)
        view_->setMouseDownHandler(std::move(handler));
}

void QtListView::onKeyDown(std::function<void(int)> handler)
{
    if (view_)
        view_->setKeyDownHandler(std::move(handler));
}

} // namespace tunelode::qt
