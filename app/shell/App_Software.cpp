/*
 * Keeps the one edition record of the process and answers questions about it. The single-edition
 * tests and getEditionName all compare through hasEdition, so letter case is ignored everywhere in
 * the same way. Before a key is set no edition test answers 1, so configureEdition has to run
 * before any screen asks.
 */
#include "app/shell/App_Software.h"

namespace {

// In the order getEditionName asks them.
constexpr const char16_t* kEditionKeys[] = {u"QuvoCellular", u"QuvoGasStation", u"QuvoRetail",
                                            u"QuvoJewelry",  u"QuvoWholesale",  u"QuvoRestaurant",
                                            u"QuvoSalon",    u"QuvoRental"};

} // namespace

App_Software::App_Software()
    : m_makerName(u"Quvo Software"), m_webAddress(u"www.quvo-pos.example"),
      m_supportEmail(u"support@quvo-pos.example"), m_addressLine(u"100 Market Street"),
      m_cityStateZip(u"Springfield, IL 62701") {}

App_Software::~App_Software() = default;

// The language runs a local static's initializer once, even when several threads make the first
// call together.
App_Software* App_Software::getInstance() {
    // Lives until the process ends: screens may still ask it while static objects go down.
    static App_Software* instance = new App_Software();
    return instance;
}

int App_Software::hasEdition(const char16_t* key) const {
    return m_edition.equalsNoCase(key) ? 1 : 0;
}

int App_Software::isCellular() const {
    return hasEdition(u"QuvoCellular");
}
int App_Software::isGasStation() const {
    return hasEdition(u"QuvoGasStation");
}
int App_Software::isRetail() const {
    return hasEdition(u"QuvoRetail");
}
int App_Software::isJewelry() const {
    return hasEdition(u"QuvoJewelry");
}
int App_Software::isRestaurant() const {
    return hasEdition(u"QuvoRestaurant");
}
int App_Software::isSalon() const {
    return hasEdition(u"QuvoSalon");
}
int App_Software::isRental() const {
    return hasEdition(u"QuvoRental");
}
int App_Software::isWholesale() const {
    return hasEdition(u"QuvoWholesale");
}

// Answers the spelling from the list, not the stored one: a key set as "quvoretail" gives
// "QuvoRetail".
zekString App_Software::getEditionName() const {
    for (const char16_t* key : kEditionKeys)
        if (hasEdition(key)) return key;
    return m_makerName;
}

// Run this before the main frame is constructed, because its constructor takes the window title
// from the edition name.
void configureEdition() {
    App_Software* software = App_Software::getInstance();
    software->setEditionCellular();
    software->setFulfillmentEnabled(0);
}
