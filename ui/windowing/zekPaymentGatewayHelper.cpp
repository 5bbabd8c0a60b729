#include "ui/windowing/zekPaymentGatewayHelper.h"

zekPaymentGatewayHelper::zekPaymentGatewayHelper() = default;

zekPaymentGatewayHelper::~zekPaymentGatewayHelper() = default;
