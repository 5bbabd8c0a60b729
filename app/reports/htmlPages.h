#pragma once

#include "foundation/zekString.h"

class PurchaseOrderHeader;
class QuoteHeader;

// Self-contained pages of a saved document for the browser or an e-mail: the business block (the
// data folder's images/logo.gif, or the company's name and address), the document's title block,
// the addresses, the lines and, for a quote, the note and totals. Every record text is escaped.
// 1 with the page; 0 with "" for a document without lines.
int buildQuoteHtml(const QuoteHeader& quote, zekString& page);
int buildPurchaseOrderHtml(const PurchaseOrderHeader& order, zekString& page);

// The text with & < > " ' written as character references.
zekString htmlEscaped(const zekString& text);
