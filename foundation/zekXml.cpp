/*
 * Loads an XML file into a tinyxml2 tree and answers lookups on it in zekString terms. Names are
 * turned into UTF-8 on the way in, and results come back through fromUtf8. Lookups depend on
 * m_loaded, which load clears first and sets again only on success. The path and child-text
 * lookups are built on firstChildElement.
 */
#include "foundation/zekXml.h"

#include <string>
#include <tinyxml2.h>
#include <vector>

namespace {

// tinyxml2 returns null for a missing text or attribute. Both become empty here, so callers cannot
// tell a missing attribute from an empty one.
zekString fromUtf8(const char* text) {
    return text ? zekString::utf8ToWide(text) : zekString();
}

} // namespace

zekXml::zekXml() : m_document(std::make_unique<tinyxml2::XMLDocument>(true, tinyxml2::PRESERVE_WHITESPACE)) {}

zekXml::~zekXml() = default;

bool zekXml::load(const zekString& path) {
    m_loaded = false;
    std::string file = path.toUtf8();
    if (file.empty()) {
        // Drops the earlier tree here too, so old element pointers end with any call to load.
        m_document->Clear();
        return false;
    }
    m_loaded = m_document->LoadFile(file.c_str()) == tinyxml2::XML_SUCCESS;
    return m_loaded;
}

zekXml::Element* zekXml::firstChildElement(const zekString& name, Element* parent) const {
    if (!m_loaded) return nullptr;
    std::string utf8 = name.toUtf8();
    // tinyxml2 takes null as "any name", whereas an empty string would be compared as a name.
    const char* wanted = utf8.empty() ? nullptr : utf8.c_str();
    return parent ? parent->FirstChildElement(wanted) : m_document->FirstChildElement(wanted);
}

zekXml::Element* zekXml::nextSiblingElement(const zekString& name, Element* element) const {
    if (!m_loaded || !element) return nullptr;
    std::string utf8 = name.toUtf8();
    return element->NextSiblingElement(utf8.empty() ? nullptr : utf8.c_str());
}

zekString zekXml::getText(Element* element) const {
    if (!m_loaded || !element) return zekString();
    return fromUtf8(element->GetText());
}

zekString zekXml::getName(Element* element) const {
    if (!m_loaded || !element) return zekString();
    return fromUtf8(element->Name());
}

zekString zekXml::getChildText(const zekString& name, Element* parent) const {
    return getText(firstChildElement(name, parent));
}

zekString zekXml::getAttribute(const zekString& name, Element* element) const {
    if (!m_loaded || !element) return zekString();
    std::string utf8 = name.toUtf8();
    if (utf8.empty()) return zekString();
    return fromUtf8(element->Attribute(utf8.c_str()));
}

zekXml::Element* zekXml::findElement(const zekString& path, Element* parent) const {
    if (!m_loaded || path.length() == 0) return nullptr;
    std::vector<zekString> names;
    path.split(u"/", names);
    if (names.empty()) return nullptr;

    Element* current = parent;
    if (!current) {
        current = m_document->RootElement();
        if (!current) return nullptr;
    }
    for (const zekString& name : names) {
        // current is never null here; a null parent would restart the search at the document.
        current = firstChildElement(name, current);
        if (!current) return nullptr;
    }
    return current;
}
