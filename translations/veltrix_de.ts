<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Veltrix</name>
    <message>
        <location filename="../core/src/address_handling.cpp" line="55"/>
        <source>Enter IP Address:</source>
        <translation>IP-Adresse eingeben:</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="55"/>
        <source>IP Address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="77"/>
        <source>A Class %1 address can be planned with a prefix from /%2 to /%3.</source>
        <translation>Eine Adresse der Klasse %1 lässt sich mit einem Präfix von /%2 bis /%3 planen.</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="79"/>
        <source>Prefix Error</source>
        <translation>Präfixfehler</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="135"/>
        <source>IP addresses starting with 224 (or greater) are Class D/E.</source>
        <translation>IP-Adressen ab 224 gehören zur Klasse D/E.</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="136"/>
        <source>For training purposes only, the address you entered will be</source>
        <translation>Nur zu Übungszwecken wird die eingegebene Adresse</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="137"/>
        <source>assigned as Class C.</source>
        <translation>als Klasse C behandelt.</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="151"/>
        <source>Please check IP Address for errors.</source>
        <translation>Bitte die IP-Adresse auf Fehler prüfen.</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="151"/>
        <source>Address Error3</source>
        <translation>Adressfehler</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="162"/>
        <source>Subnets 0 - 0 of 0 usable subnets.</source>
        <translation>Subnetze 0 - 0 von 0 nutzbaren Subnetzen.</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="196"/>
        <source>IP addresses starting with 127 are reserved for Loopback.</source>
        <translation>IP-Adressen ab 127 sind für Loopback reserviert.</translation>
    </message>
    <message>
        <location filename="../core/src/address_handling.cpp" line="197"/>
        <source>Subnetting will be disabled until another address is entered.</source>
        <translation>Subnetting bleibt gesperrt, bis eine andere Adresse eingegeben wird.</translation>
    </message>
    <message>
        <location filename="../core/src/calculator.cpp" line="108"/>
        <source>If you like Veltrix, please visit %1</source>
        <translation>Wenn Ihnen Veltrix gefällt, besuchen Sie bitte %1</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="22"/>
        <source>first</source>
        <translation>ersten</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="22"/>
        <source>second</source>
        <translation>zweiten</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="23"/>
        <source>third</source>
        <translation>dritten</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="23"/>
        <source>fourth</source>
        <translation>vierten</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="34"/>
        <source>You asked for %1 subnets.</source>
        <translation>Sie haben %1 Subnetze verlangt.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="36"/>
        <source>%1 borrowed bits give %2, too few; %3 give %4.</source>
        <translation>%1 geliehene Bits ergeben %2, zu wenige; %3 ergeben %4.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="39"/>
        <source>%1 borrowed bits give %2, the fewest a plan borrows.</source>
        <translation>%1 geliehene Bits ergeben %2, das Wenigste, was ein Plan leiht.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="41"/>
        <source>That leaves %1 host bits.</source>
        <translation>Damit bleiben %1 Host-Bits.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="45"/>
        <source>You asked for %1 hosts per subnet.</source>
        <translation>Sie haben %1 Hosts je Subnetz verlangt.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="47"/>
        <source>%1 host bits give %2, too few; %3 give %4.</source>
        <translation>%1 Host-Bits ergeben %2, zu wenige; %3 ergeben %4.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="50"/>
        <source>%1 host bits give %2, the fewest a subnet keeps.</source>
        <translation>%1 Host-Bits ergeben %2, das Wenigste, was ein Subnetz behält.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="52"/>
        <source>That leaves %1 bits to borrow for subnets.</source>
        <translation>Damit bleiben %1 Bits, die für Subnetze geliehen werden.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="57"/>
        <source>You asked to borrow %1 bits: they give %2 usable subnets, and the %3 host bits left give %4 usable hosts in each.</source>
        <translation>Sie wollten %1 Bits leihen: Sie ergeben %2 nutzbare Subnetze, und die %3 übrigen Host-Bits ergeben %4 nutzbare Hosts in jedem.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="68"/>
        <source>Prefix: /%1 (%2 network bits + %3 subnet bits). Wildcard mask: %4. Usable hosts per subnet: %5. Block size: %6 in the %7 octet: a subnet starts every %6 in the %7 octet.</source>
        <translation>Präfix: /%1 (%2 Netz-Bits + %3 Subnetz-Bits). Wildcard-Maske: %4. Nutzbare Hosts je Subnetz: %5. Blockgröße: %6 im %7 Oktett: alle %6 im %7 Oktett beginnt ein Subnetz.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="77"/>
        <source>Veltrix counts subnets the classic way (RFC 950): subnet zero and the all-ones subnet are not used, so n borrowed bits give 2ⁿ − 2 usable subnets: %1 here; %2 (%3) where subnet zero and the all-ones subnet are used, as most equipment does today.</source>
        <translation>Veltrix zählt Subnetze auf die klassische Art (RFC 950): Subnetz null und das Einsen-Subnetz werden nicht genutzt, also ergeben n geliehene Bits 2ⁿ − 2 nutzbare Subnetze: hier %1; %2 (%3), wo Subnetz null und das Einsen-Subnetz genutzt werden, wie es die meisten Geräte heute tun.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="123"/>
        <source>Plan for %1 (Class %2): /%3</source>
        <translation>Plan für %1 (Klasse %2): /%3</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="126"/>
        <source>Bits: %1 network | %2 subnet | %3 host</source>
        <translation>Bits: %1 Netz | %2 Subnetz | %3 Host</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="142"/>
        <source>%1 lies in subnet zero (%2 - %3), which this plan does not use.</source>
        <translation>%1 liegt in Subnetz null (%2 - %3), das dieser Plan nicht nutzt.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="145"/>
        <source>%1 lies in the all-ones subnet (%2 - %3), which this plan does not use.</source>
        <translation>%1 liegt im Einsen-Subnetz (%2 - %3), das dieser Plan nicht nutzt.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="148"/>
        <source>%1 lies in the subnet %4/%5, hosts %6 - %7, broadcast %8: that is subnet %2 of %3.</source>
        <translation>%1 liegt im Subnetz %4/%5, Hosts %6 - %7, Broadcast %8: Das ist Subnetz %2 von %3.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="186"/>
        <source>Host found</source>
        <translation>Gefundener Host</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="177"/>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="178"/>
        <location filename="../core/src/practice.cpp" line="232"/>
        <source>Default mask</source>
        <translation>Standardmaske</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="179"/>
        <location filename="../core/src/practice.cpp" line="247"/>
        <source>Subnet mask</source>
        <translation>Subnetzmaske</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="180"/>
        <location filename="../core/src/practice.cpp" line="259"/>
        <source>Network address</source>
        <translation>Netzadresse</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="181"/>
        <location filename="../core/src/practice.cpp" line="282"/>
        <source>Subnet</source>
        <translation>Subnetz</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="182"/>
        <source>Subnet broadcast</source>
        <translation>Broadcast des Subnetzes</translation>
    </message>
    <message>
        <location filename="../core/src/plan_explanation.cpp" line="183"/>
        <location filename="../core/src/practice.cpp" line="288"/>
        <source>All-ones subnet</source>
        <translation>Einsen-Subnetz</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="17"/>
        <source>%1 subnets</source>
        <translation>%1 Subnetze</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="19"/>
        <source>%1 hosts per subnet</source>
        <translation>%1 Hosts je Subnetz</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="23"/>
        <source>%1 bits borrowed</source>
        <translation>%1 geliehene Bits</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="33"/>
        <source>subnet zero (%1 - %2), which this plan does not use</source>
        <translation>Subnetz null (%1 - %2), das dieser Plan nicht nutzt</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="36"/>
        <source>the all-ones subnet (%1 - %2), which this plan does not use</source>
        <translation>dem Einsen-Subnetz (%1 - %2), das dieser Plan nicht nutzt</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="37"/>
        <source>subnet %1, %2/%3, hosts %4 - %5, broadcast %6</source>
        <translation>Subnetz %1, %2/%3, Hosts %4 - %5, Broadcast %6</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="50"/>
        <source>Address: %1, Class %2</source>
        <translation>Adresse: %1, Klasse %2</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="51"/>
        <source>Asked for: %1</source>
        <translation>Verlangt: %1</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="52"/>
        <source>Subnet mask: %1 (/%2)</source>
        <translation>Subnetzmaske: %1 (/%2)</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="53"/>
        <source>Wildcard mask: %1</source>
        <translation>Wildcard-Maske: %1</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="54"/>
        <source>Bits borrowed: %1</source>
        <translation>Geliehene Bits: %1</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="55"/>
        <source>Usable subnets: %1</source>
        <translation>Nutzbare Subnetze: %1</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="56"/>
        <source>Usable hosts per subnet: %1</source>
        <translation>Nutzbare Hosts je Subnetz: %1</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="57"/>
        <source>Network address: %1</source>
        <translation>Netzadresse: %1</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="58"/>
        <source>All-ones subnet: %1</source>
        <translation>Einsen-Subnetz: %1</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="59"/>
        <source>%1 lies in %2</source>
        <translation>%1 liegt in %2</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="71"/>
        <source>Save Listing As</source>
        <translation>Liste speichern unter</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="78"/>
        <source>The listing could not be saved to %1: %2.</source>
        <translation>Die Liste konnte nicht in %1 gespeichert werden: %2.</translation>
    </message>
    <message>
        <location filename="../core/src/plan_export.cpp" line="79"/>
        <source>Save Listing</source>
        <translation>Liste speichern</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="20"/>
        <source>%1 lies in the all-ones subnet (%2 - %3), which this plan does not use: with %4 borrowed bits it has %5 usable subnets, from subnet 1 to subnet %6.</source>
        <translation>%1 liegt im Einsen-Subnetz (%2 - %3), das dieser Plan nicht nutzt: Mit %4 geliehenen Bits hat er %5 nutzbare Subnetze, von Subnetz 1 bis Subnetz %6.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="23"/>
        <source>%1 lies in subnet zero (%2 - %3), which this plan does not use: with %4 borrowed bits it has %5 usable subnets, from subnet 1 to subnet %6.</source>
        <translation>%1 liegt in Subnetz null (%2 - %3), das dieser Plan nicht nutzt: Mit %4 geliehenen Bits hat er %5 nutzbare Subnetze, von Subnetz 1 bis Subnetz %6.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="43"/>
        <source>Go to Subnet</source>
        <translation>Gehe zu Subnetz</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="44"/>
        <source>Go to which subnet? (1 to %1)</source>
        <translation>Zu welchem Subnetz? (1 bis %1)</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="57"/>
        <source>Please enter a whole number from 1 to %1.</source>
        <translation>Bitte eine ganze Zahl von 1 bis %1 eingeben.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="65"/>
        <source>Find Host</source>
        <translation>Host finden</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="67"/>
        <source>Find which host? Enter an address in the network %1.</source>
        <translation>Welchen Host finden? Eine Adresse im Netz %1 eingeben.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="76"/>
        <source>Please check the address for errors: four numbers from 0 to 255, separated by dots.</source>
        <translation>Bitte die Adresse auf Fehler prüfen: vier Zahlen von 0 bis 255, durch Punkte getrennt.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="85"/>
        <source>%1 is not in the network %2 that this plan divides.</source>
        <translation>%1 liegt nicht im Netz %2, das dieser Plan aufteilt.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="104"/>
        <source>%1 is the network address of subnet %2, not a usable host.</source>
        <translation>%1 ist die Netzadresse von Subnetz %2, kein nutzbarer Host.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_finder.cpp" line="109"/>
        <source>%1 is the broadcast address of subnet %2, not a usable host.</source>
        <translation>%1 ist die Broadcast-Adresse von Subnetz %2, kein nutzbarer Host.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_listing.cpp" line="72"/>
        <source>Subnet %1: Network Address - %2</source>
        <translation>Subnetz %1: Netzadresse - %2</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_listing.cpp" line="73"/>
        <source>Broadcast Address - %1</source>
        <translation>Broadcast-Adresse - %1</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_listing.cpp" line="74"/>
        <source>Usable Hosts - %1 to %2</source>
        <translation>Nutzbare Hosts - %1 bis %2</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_listing.cpp" line="81"/>
        <source>Subnets %1 - %2 of %3 usable subnets.</source>
        <translation>Subnetze %1 - %2 von %3 nutzbaren Subnetzen.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="28"/>
        <source>Enter # of subnets to create for this Class %1 address.</source>
        <translation>Anzahl der Subnetze für diese Adresse der Klasse %1 eingeben.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="29"/>
        <source>(Maximum # of subnets = %1.)</source>
        <translation>(Höchstens %1 Subnetze.)</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="29"/>
        <source>Subnets</source>
        <translation>Subnetze</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="30"/>
        <source>Subnet Error</source>
        <translation>Subnetzfehler</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="31"/>
        <source>Enter # of hosts per subnet to create for this Class %1 address.</source>
        <translation>Anzahl der Hosts je Subnetz für diese Adresse der Klasse %1 eingeben.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="32"/>
        <source>(Maximum # of hosts = %1.)</source>
        <translation>(Höchstens %1 Hosts.)</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="32"/>
        <source>Hosts</source>
        <translation>Hosts</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="33"/>
        <source>Host Error</source>
        <translation>Hostfehler</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="34"/>
        <source>Enter # of bits you want to borrow for this Class %1 address.</source>
        <translation>Anzahl der Bits eingeben, die für diese Adresse der Klasse %1 geliehen werden sollen.</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="35"/>
        <source>(Maximum # of bits = %1.)</source>
        <translation>(Höchstens %1 Bits.)</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="35"/>
        <source>Bits</source>
        <translation>Bits</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="36"/>
        <source>Bit Error</source>
        <translation>Bitfehler</translation>
    </message>
    <message>
        <location filename="../core/src/subnet_planning.cpp" line="130"/>
        <source>Please enter a number from 2 to %1.</source>
        <translation>Bitte eine Zahl von 2 bis %1 eingeben.</translation>
    </message>
    <message>
        <location filename="../core/src/text_forms.cpp" line="95"/>
        <source>Subnet 0 - 0 of 0 usable subnets.</source>
        <translation>Subnetz 0 - 0 von 0 nutzbaren Subnetzen.</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="149"/>
        <source>for %1 subnets</source>
        <translation>für %1 Subnetze</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="151"/>
        <source>for %1 hosts per subnet</source>
        <translation>für %1 Hosts je Subnetz</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="155"/>
        <source>by borrowing %1 bits</source>
        <translation>mit %1 geliehenen Bits</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="230"/>
        <source>What are the class and the default mask of %1?</source>
        <translation>Welche Klasse und welche Standardmaske hat %1?</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="231"/>
        <source>Class</source>
        <translation>Klasse</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="238"/>
        <source>%1 planned %2</source>
        <translation>%1, geplant %2</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="243"/>
        <source>%1: what are the subnet mask, the bits borrowed, the usable subnets and the usable hosts per subnet?</source>
        <translation>%1: Wie lauten Subnetzmaske, geliehene Bits, nutzbare Subnetze und nutzbare Hosts je Subnetz?</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="248"/>
        <source>Bits borrowed</source>
        <translation>Geliehene Bits</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="249"/>
        <source>Usable subnets</source>
        <translation>Nutzbare Subnetze</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="250"/>
        <source>Usable hosts per subnet</source>
        <translation>Nutzbare Hosts je Subnetz</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="255"/>
        <source>%1: what are the network address, the broadcast address and the host range of subnet %2?</source>
        <translation>%1: Wie lauten Netzadresse, Broadcast-Adresse und Host-Bereich von Subnetz %2?</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="260"/>
        <source>Broadcast address</source>
        <translation>Broadcast-Adresse</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="262"/>
        <source>First host</source>
        <translation>Erster Host</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="263"/>
        <source>Last host</source>
        <translation>Letzter Host</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="278"/>
        <source>%1: which subnet holds %2? (a number, or zero, all-ones or other network)</source>
        <translation>%1: Welches Subnetz enthält %2? (eine Zahl, oder „zero“, „all-ones“ oder „other network“)</translation>
    </message>
    <message>
        <location filename="../core/src/practice.cpp" line="287"/>
        <source>%1: what is the network address of the all-ones subnet?</source>
        <translation>%1: Wie lautet die Netzadresse des Einsen-Subnetzes?</translation>
    </message>
</context>
<context>
    <name>veltrix::ui::AboutWindow</name>
    <message>
        <location filename="../ui/about_window.cpp" line="42"/>
        <source>About Veltrix</source>
        <translation>Über Veltrix</translation>
    </message>
    <message>
        <location filename="../ui/about_window.cpp" line="44"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../ui/about_window.cpp" line="48"/>
        <source>AppName:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <location filename="../ui/about_window.cpp" line="49"/>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <location filename="../ui/about_window.cpp" line="50"/>
        <source>Author:</source>
        <translation>Autor:</translation>
    </message>
    <message>
        <location filename="../ui/about_window.cpp" line="52"/>
        <source>Veltrix</source>
        <translation>Veltrix</translation>
    </message>
    <message>
        <location filename="../ui/about_window.cpp" line="54"/>
        <source>The Veltrix developers (%1)</source>
        <translation>Die Veltrix-Entwickler (%1)</translation>
    </message>
    <message>
        <location filename="../ui/about_window.cpp" line="57"/>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <location filename="../ui/about_window.cpp" line="61"/>
        <source>Veltrix is a small, but powerful IP subnet calculator that will convert any given address to binary format. This program also allows the user to choose whether to create subnets based on number of hosts, number of subnets, or by borrowing bits. Based on the given information, Veltrix will then list the network, broadcast, and usable subnets.</source>
        <translation>Veltrix ist ein kleiner, aber leistungsfähiger IP-Subnetzrechner, der jede Adresse ins Binärformat umwandelt. Subnetze lassen sich nach Anzahl der Hosts, nach Anzahl der Subnetze oder durch Leihen von Bits bilden. Aus diesen Angaben listet Veltrix Netz, Broadcast und nutzbare Subnetze auf.</translation>
    </message>
    <message>
        <location filename="../ui/about_window.cpp" line="68"/>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>veltrix::ui::ExplanationWindow</name>
    <message>
        <location filename="../ui/explanation_window.cpp" line="61"/>
        <source>Explain Plan</source>
        <translation>Plan erklären</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="117"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="119"/>
        <source>Copies the whole explanation as plain text, with the bit parts marked.</source>
        <translation>Kopiert die ganze Erklärung als Text, mit markierten Bit-Teilen.</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="191"/>
        <source>A plan is needed: enter an address (Ctrl+N) and create subnets (Create Subnets menu); this window then explains the plan bit by bit.</source>
        <translation>Ein Plan wird gebraucht: eine Adresse eingeben (Strg+N) und Subnetze bilden (Menü Subnetze bilden); dieses Fenster erklärt den Plan dann Bit für Bit.</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="200"/>
        <source>The plan for %1, Class %2: /%3</source>
        <translation>Der Plan für %1, Klasse %2: /%3</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="204"/>
        <location filename="../ui/explanation_window.cpp" line="208"/>
        <source>Bits: %1 | %2 | %3, set apart by colour and by the mark |.</source>
        <translation>Bits: %1 | %2 | %3, getrennt durch Farbe und durch das Zeichen |.</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="201"/>
        <source>%1 network bits</source>
        <translation>%1 Netz-Bits</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="121"/>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="164"/>
        <source>Explanation copied</source>
        <translation>Erklärung kopiert</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="202"/>
        <source>%1 subnet bits</source>
        <translation>%1 Subnetz-Bits</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="203"/>
        <source>%1 host bits</source>
        <translation>%1 Host-Bits</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="223"/>
        <source>network bits %1</source>
        <translation>Netz-Bits %1</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="224"/>
        <source>subnet bits %1</source>
        <translation>Subnetz-Bits %1</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="225"/>
        <source>host bits %1</source>
        <translation>Host-Bits %1</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="228"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../ui/explanation_window.cpp" line="229"/>
        <source>%1 %2 in binary</source>
        <translation>%1 %2 in Binärform</translation>
    </message>
</context>
<context>
    <name>veltrix::ui::FileSaving</name>
    <message>
        <location filename="../ui/file_saving.cpp" line="47"/>
        <source>Saving the listing…</source>
        <translation>Die Liste wird gespeichert …</translation>
    </message>
    <message>
        <location filename="../ui/file_saving.cpp" line="48"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../ui/file_saving.cpp" line="49"/>
        <source>Save Listing</source>
        <translation>Liste speichern</translation>
    </message>
</context>
<context>
    <name>veltrix::ui::MainWindow</name>
    <message>
        <location filename="../ui/main_window.cpp" line="44"/>
        <source>New IP Address</source>
        <translation>Neue IP-Adresse</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="46"/>
        <source>Save Listing As…</source>
        <translation>Liste speichern unter …</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="48"/>
        <location filename="../ui/main_window.cpp" line="78"/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="50"/>
        <source>Copy Summary</source>
        <translation>Übersicht kopieren</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="53"/>
        <source>By Number of Subnets</source>
        <translation>Nach Anzahl der Subnetze</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="56"/>
        <source>By Number of Hosts</source>
        <translation>Nach Anzahl der Hosts</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="58"/>
        <source>By Bits Borrowed</source>
        <translation>Nach geliehenen Bits</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="60"/>
        <source>Explain Plan</source>
        <translation>Plan erklären</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="62"/>
        <source>Practice…</source>
        <translation>Üben …</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="64"/>
        <source>Go to Subnet…</source>
        <translation>Gehe zu Subnetz …</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="66"/>
        <source>Find Host…</source>
        <translation>Host finden …</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="68"/>
        <source>First Page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="70"/>
        <source>Last Page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="72"/>
        <source>About Veltrix</source>
        <translation>Über Veltrix</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="74"/>
        <source>Visit %1</source>
        <translation>%1 besuchen</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="76"/>
        <source>Prev 62</source>
        <translation>Vorige 62</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="80"/>
        <source>Next 62</source>
        <translation>Nächste 62</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="82"/>
        <source>Class A</source>
        <translation>Klasse A</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="84"/>
        <source>Class B</source>
        <translation>Klasse B</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="86"/>
        <source>Class C</source>
        <translation>Klasse C</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="96"/>
        <source>Shows the next 62 subnets of the plan.</source>
        <translation>Zeigt die nächsten 62 Subnetze des Plans.</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="97"/>
        <source>Shows the previous 62 subnets of the plan.</source>
        <translation>Zeigt die vorigen 62 Subnetze des Plans.</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="98"/>
        <source>Ends Veltrix.</source>
        <translation>Beendet Veltrix.</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="100"/>
        <source>Class A: a first octet from 1 to 126, 8 network bits; the address sets the class.</source>
        <translation>Klasse A: erstes Oktett von 1 bis 126, 8 Netz-Bits; die Adresse bestimmt die Klasse.</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="103"/>
        <source>Class B: a first octet from 128 to 191, 16 network bits; the address sets the class.</source>
        <translation>Klasse B: erstes Oktett von 128 bis 191, 16 Netz-Bits; die Adresse bestimmt die Klasse.</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="106"/>
        <source>Class C: a first octet from 192 (and 224 and up, for practice), 24 network bits; the address sets the class.</source>
        <translation>Klasse C: erstes Oktett ab 192 (und zur Übung ab 224), 24 Netz-Bits; die Adresse bestimmt die Klasse.</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="122"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="123"/>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="124"/>
        <source>&amp;Create Subnets</source>
        <translation>&amp;Subnetze bilden</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="125"/>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="126"/>
        <source>&amp;About</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="138"/>
        <source>Veltrix by %1</source>
        <translation>Veltrix von %1</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="246"/>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="281"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="286"/>
        <source>Select &amp;All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="316"/>
        <source>Summary copied</source>
        <translation>Übersicht kopiert</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="335"/>
        <source>Subnet mask %1, %2 bits borrowed, %3 usable subnets of %4 usable hosts each.</source>
        <translation>Subnetzmaske %1, %2 Bits geliehen, %3 nutzbare Subnetze mit je %4 nutzbaren Hosts.</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="341"/>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <location filename="../ui/main_window.cpp" line="363"/>
        <source>Subnet %1 of %2 selected: %3 - %4</source>
        <translation>Subnetz %1 von %2 ausgewählt: %3 - %4</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="95"/>
        <source>IP Address:</source>
        <translation>IP-Adresse:</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="98"/>
        <source>Binary Address:</source>
        <translation>Binäradresse:</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="101"/>
        <source>Subnet Mask:</source>
        <translation>Subnetzmaske:</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="104"/>
        <source>Usable Subnets:</source>
        <translation>Nutzbare Subnetze:</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="107"/>
        <source>Bits Borrowed:</source>
        <translation>Geliehene Bits:</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="110"/>
        <source>Usable Hosts per Subnet:</source>
        <translation>Nutzbare Hosts je Subnetz:</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="113"/>
        <source>Network Address:</source>
        <translation>Netzadresse:</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="116"/>
        <source>Broadcast Address:</source>
        <translation>Broadcast-Adresse:</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="127"/>
        <source>The address you entered, in dotted form.</source>
        <translation>Die eingegebene Adresse in Punktschreibweise.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="129"/>
        <source>The address you entered, each octet as eight binary digits.</source>
        <translation>Die eingegebene Adresse, jedes Oktett als acht Binärziffern.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="131"/>
        <source>The plan&apos;s subnet mask: the class&apos;s network bits and the borrowed subnet bits set to 1.</source>
        <translation>Die Subnetzmaske des Plans: die Netz-Bits der Klasse und die geliehenen Subnetz-Bits auf 1.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="134"/>
        <source>How many subnets the plan can use: 2ⁿ − 2 for n borrowed bits.</source>
        <translation>Wie viele Subnetze der Plan nutzen kann: 2ⁿ − 2 bei n geliehenen Bits.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="136"/>
        <source>How many hosts each subnet holds: 2ʰ − 2 for h host bits.</source>
        <translation>Wie viele Hosts jedes Subnetz fasst: 2ʰ − 2 bei h Host-Bits.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="138"/>
        <source>How many of the class&apos;s host bits the plan borrows for subnets.</source>
        <translation>Wie viele Host-Bits der Klasse der Plan für Subnetze leiht.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="140"/>
        <source>The classful network the plan divides.</source>
        <translation>Das klassenbasierte Netz, das der Plan aufteilt.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="142"/>
        <source>The network address of the all-ones subnet, the last subnet, which the plan does not use.</source>
        <translation>Die Netzadresse des Einsen-Subnetzes, des letzten Subnetzes, das der Plan nicht nutzt.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="145"/>
        <source>Which subnets the listing shows, of all the usable subnets of the plan.</source>
        <translation>Welche der nutzbaren Subnetze des Plans die Liste zeigt.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="148"/>
        <source>The usable subnets on this page: each one&apos;s network and broadcast address and its hosts.</source>
        <translation>Die nutzbaren Subnetze dieser Seite: jeweils Netz- und Broadcast-Adresse und die Hosts.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="180"/>
        <source>IP Address Information</source>
        <translation>IP-Adressangaben</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="182"/>
        <source>Subnet Information</source>
        <translation>Subnetzangaben</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="215"/>
        <source>Listing status</source>
        <translation>Listenstand</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="217"/>
        <source>Ctrl+N enters an address.</source>
        <translation>Strg+N gibt eine Adresse ein.</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="228"/>
        <source>Subnet listing</source>
        <translation>Subnetzliste</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="238"/>
        <source>Address class</source>
        <translation>Adressklasse</translation>
    </message>
    <message>
        <location filename="../ui/main_window_form.cpp" line="240"/>
        <source>The class is set by the address; the options show it.</source>
        <translation>Die Klasse bestimmt die Adresse; die Optionen zeigen sie.</translation>
    </message>
</context>
<context>
    <name>veltrix::ui::PracticeWindow</name>
    <message>
        <location filename="../ui/practice_window.cpp" line="26"/>
        <source>Class and default mask</source>
        <translation>Klasse und Standardmaske</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="27"/>
        <source>Plan figures</source>
        <translation>Kennzahlen des Plans</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="28"/>
        <source>Subnet range</source>
        <translation>Bereich eines Subnetzes</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="29"/>
        <source>Subnet of a host</source>
        <translation>Subnetz eines Hosts</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="30"/>
        <source>All-ones subnet</source>
        <translation>Einsen-Subnetz</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="37"/>
        <source>Practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="41"/>
        <source>Exercises:</source>
        <translation>Aufgaben:</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="51"/>
        <source>C&amp;lasses:</source>
        <translation>K&amp;lassen:</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="54"/>
        <source>Class C only</source>
        <translation>Nur Klasse C</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="54"/>
        <source>Up to Class B</source>
        <translation>Bis Klasse B</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="54"/>
        <source>Up to Class A</source>
        <translation>Bis Klasse A</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="58"/>
        <source>&amp;Set:</source>
        <translation>&amp;Satz:</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="63"/>
        <source>Set number</source>
        <translation>Nummer des Aufgabensatzes</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="64"/>
        <source>The same set number gives the same exercises on any machine.</source>
        <translation>Dieselbe Nummer ergibt auf jedem Rechner dieselben Aufgaben.</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="66"/>
        <source>S&amp;tart Set</source>
        <translation>Satz s&amp;tarten</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="117"/>
        <source>Explanation of the plan</source>
        <translation>Erklärung des Plans</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="124"/>
        <source>&amp;Check</source>
        <translation>&amp;Prüfen</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="126"/>
        <source>Grades your answers (Enter).</source>
        <translation>Bewertet Ihre Antworten (Eingabe).</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="127"/>
        <source>&amp;Reveal</source>
        <translation>&amp;Auflösen</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="129"/>
        <source>Shows the answers; the exercise counts as wrong.</source>
        <translation>Zeigt die Antworten; die Aufgabe zählt als falsch.</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="130"/>
        <source>&amp;Next Exercise</source>
        <translation>&amp;Nächste Aufgabe</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="132"/>
        <source>The next exercise of the set (Ctrl+Enter).</source>
        <translation>Die nächste Aufgabe des Satzes (Strg+Eingabe).</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="184"/>
        <source>Set %1, exercise %2: %3</source>
        <translation>Satz %1, Aufgabe %2: %3</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="219"/>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="219"/>
        <source>Wrong: %1</source>
        <translation>Falsch: %1</translation>
    </message>
    <message>
        <location filename="../ui/practice_window.cpp" line="241"/>
        <source>Score: %1 right of %2</source>
        <translation>Stand: %1 von %2 richtig</translation>
    </message>
</context>
<context>
    <name>veltrix::ui::Program</name>
    <message>
        <location filename="../ui/program.cpp" line="209"/>
        <source>The web window cannot be opened: its web browser module did not load.
The calculator goes on working.

%1</source>
        <translation>Das Webfenster lässt sich nicht öffnen: Sein Browser-Modul wurde nicht geladen.
Der Rechner arbeitet weiter.

%1</translation>
    </message>
    <message>
        <location filename="../ui/program.cpp" line="232"/>
        <source>Welcome to %1</source>
        <translation>Willkommen bei %1</translation>
    </message>
</context>
<context>
    <name>veltrix::ui::QtDialogs</name>
    <message>
        <location filename="../ui/qt_dialogs.cpp" line="66"/>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <location filename="../ui/qt_dialogs.cpp" line="67"/>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <location filename="../ui/qt_dialogs.cpp" line="81"/>
        <source>Listing saved to %1 (%2 subnets)</source>
        <translation>Liste gespeichert in %1 (%2 Subnetze)</translation>
    </message>
</context>
</TS>
