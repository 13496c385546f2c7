#pragma once

#include "platform/list_view.h"
#include "platform/qt/list_table_view.h"
#include "platform/qt/twips.h"

#include <QPointer>

namespace tunelode::qt {

// The platform list view over a ListTableView; inert once the widget is gone.
class QtListView : public platform::ListView {
public:
    QtListView(ListTableView* view, const Twips& twips);

    void setModel(platform::ListViewModel& model) override;
    void setSize(int widthTwips, int heightTwips) override;
    void onColumnClick(std::function<void(int column)> handler) override;
    void onMouseDown(MouseDownHandler handler) override;
    void onKeyDown(std::function<void(int keyCode)> handler) override;

    // Stops following the application's model; the list shows no rows.
    void detachModel();

private:
    QPointer<ListTableView> view_;
    Twips twips_;
};

} // namespace tunelode::qt
