#pragma once

#include "foundation/zekString.h"

class zekComboBox;
class zekEmail;

// Text messages to a customer's phone, sent as e-mail to the carrier's gateway, and plain e-mail
// to the address in a customer's record.

// Prefix, SMS number, "@" and domain as stored; empty with the reason in error.
zekString buildSmsAddress(const zekString& customerId, zekString& error);
// 1 when a send was tried (its outcome shown over the main window); 0 with the reason in error
// when nothing was sent.
int sendSmsToCustomer(const zekString& customerId, const zekString& message, zekString& error);
// Sends through the configured sender when the customer's e-mail holds an "@"; 1 when sent.
int emailCustomerById(zekEmail& sender, const zekString& customerId, const zekString& subject,
                      const zekString& body);
// Every active carrier, by name (value the key); 1 when they could be read.
int fillSmsCarrierCombo(zekComboBox& combo);
