// XML documents: loaded, then every element, text and attribute walked through the queries.
#include "foundation/zekXml.h"
#include "support/FuzzSupport.h"

#include <tinyxml2.h>

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = fuzz::folder() + "document.xml";
    fuzz::writeFile(path, data, size);
    zekXml xml;
    if (!xml.load(fuzz::wide(path))) {
        fuzz::check(xml.firstChildElement(u"") == nullptr, "a failed load answers nothing");
        return 0;
    }
    // Depth first without recursion: a deep document must not need a deep stack here.
    std::vector<zekXml::Element*> pending{xml.firstChildElement(u"")};
    std::size_t visited = 0;
    while (!pending.empty() && visited < 100000) {
        zekXml::Element* element = pending.back();
        pending.pop_back();
        if (!element) continue;
        ++visited;
        zekString name = xml.getName(element);
        xml.getText(element);
        xml.getAttribute(u"name", element);
        xml.getChildText(name, element);
        pending.push_back(xml.nextSiblingElement(u"", element));
        pending.push_back(xml.firstChildElement(u"", element));
    }
    xml.findElement(u"Settings/Connection/Server");
    xml.findElement(u"a//b");
    return 0;
}
