#pragma once

#include "foundation/zekString.h"

#include <memory>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

// One XML file read through tinyxml2, queried in zekString terms. Elements are pointers into the
// document's tree, valid until the next load; null stands for "no element". Every query answers
// null or empty while no load has succeeded, so callers need not check each step.
class zekXml {
public:
    using Element = tinyxml2::XMLElement;

    zekXml();
    virtual ~zekXml();
    zekXml(const zekXml&) = delete;
    zekXml& operator=(const zekXml&) = delete;

    bool load(const zekString& path);

    // An empty name matches an element of any name; a null parent means the document.
    Element* firstChildElement(const zekString& name, Element* parent = nullptr) const;
    Element* nextSiblingElement(const zekString& name, Element* element) const;
    zekString getText(Element* element) const;
    zekString getName(Element* element) const;
    zekString getChildText(const zekString& name, Element* parent = nullptr) const;
    zekString getAttribute(const zekString& name, Element* element) const;

    // Follows a "/"-separated path of names, taking the first child of each name. Without a
    // parent the path starts below the root element, whose own name is not part of it.
    Element* findElement(const zekString& path, Element* parent = nullptr) const;

private:
    std::unique_ptr<tinyxml2::XMLDocument> m_document;
    bool m_loaded = false;
};
