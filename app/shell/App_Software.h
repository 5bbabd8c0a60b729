#pragma once

#include "foundation/zekString.h"

// The edition record: which product and which edition this program is. Start-up sets the
// application name, the edition key and the fulfilment flag once; screens only ask it.
class App_Software {
public:
    // The one record of the process, made on first use and never deleted.
    static App_Software* getInstance();

    virtual ~App_Software();
    App_Software(const App_Software&) = delete;
    App_Software& operator=(const App_Software&) = delete;

    void setApplicationName(const zekString& name) { m_applicationName = name; }
    zekString getApplicationName() const { return m_applicationName; }

    // The only way to set the edition key: "QuvoCellular".
    void setEditionCellular() { m_edition = u"QuvoCellular"; }
    zekString getEdition() const { return m_edition; }
    // Any key, for the tests of every edition's branches; the program only sets the cellular one.
    void setEditionKeyForTesting(const zekString& key) { m_edition = key; }

    // 1 when the edition key is the test's key, in any letter case.
    int isCellular() const;
    int isGasStation() const;
    int isRetail() const;
    int isJewelry() const;
    int isRestaurant() const;
    int isSalon() const;
    int isRental() const; // title rental
    int isWholesale() const;

    // Order fulfilment (shipping ordered quantities) on or off.
    void setFulfillmentEnabled(int flag) { m_fulfillmentEnabled = flag; }
    int isFulfillmentEnabled() const { return m_fulfillmentEnabled; }

    // The edition key as the editions spell it, or the maker name for any other key.
    zekString getEditionName() const;

    zekString getMakerName() const { return m_makerName; }
    zekString getWebAddress() const { return m_webAddress; }
    zekString getSupportEmail() const { return m_supportEmail; }
    zekString getAddressLine() const { return m_addressLine; }
    zekString getCityStateZip() const { return m_cityStateZip; }

private:
    App_Software();
    int hasEdition(const char16_t* key) const;

    zekString m_applicationName;
    zekString m_makerName;
    zekString m_webAddress;
    zekString m_supportEmail;
    zekString m_addressLine;
    zekString m_cityStateZip;
    zekString m_edition;
    int m_fulfillmentEnabled = 0;
};

// The start-up step that fixes the edition: cellular store, without order fulfilment.
void configureEdition();
