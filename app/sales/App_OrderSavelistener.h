#pragma once

#include "foundation/zekString.h"

// Told by the sale screen each time it has saved its order.
class App_OrderSavelistener {
public:
    virtual ~App_OrderSavelistener() = default;
    virtual void orderSaved(const zekString& orderId, const zekString& orderText) = 0;
};
