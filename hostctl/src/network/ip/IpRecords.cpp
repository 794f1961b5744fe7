/*
 * Maps each stored record type's members to the key names of its stored JSON object, and adds two
 * readers that walk stored JSON with JsonReader instead of decoding the whole record.
 * DecodeListedRoute fills a reusable ListedRoute with views of a route's listed fields, and
 * IsStoredConnectionOf reads only a connection's protocol. Both pass over unknown keys and values
 * of an unexpected kind, let the last of repeated members win, and throw through the reader when
 * the text is damaged or has anything after the object.
 */
#include "network/ip/IpRecords.h"

#include <iterator>
#include <utility>

#include "network/RecordCodec.h"

namespace PldCtl {
namespace Detail {

// clang-format off
template <>
struct RecordFields<Ipv6AddressRecord> {
    // Each Field pairs a stored key with the member it fills; these records appear inside
    // InterfaceRecord's ipv6Addresses.
    static constexpr auto All() {
        return std::make_tuple(
            Field("address", &Ipv6AddressRecord::address),
            Field("type", &Ipv6AddressRecord::type),
            Field("status", &Ipv6AddressRecord::status));
    }
};

template <>
struct RecordFields<InterfaceRecord> {
    // Keys match member names one for one here, so renaming a member does not change the stored
    // text unless its key string changes too.
    static constexpr auto All() {
        return std::make_tuple(
            Field("name", &InterfaceRecord::name),
            Field("netstack", &InterfaceRecord::netstack),
            Field("portgroup", &InterfaceRecord::portgroup),
            Field("dvswitch", &InterfaceRecord::dvswitch),
            Field("dvPortId", &InterfaceRecord::dvPortId),
            Field("opaqueNetworkId", &InterfaceRecord::opaqueNetworkId),
            Field("opaqueNetworkType", &InterfaceRecord::opaqueNetworkType),
            Field("externalId", &InterfaceRecord::externalId),
            Field("opaqueSwitch", &InterfaceRecord::opaqueSwitch),
            Field("portId", &InterfaceRecord::portId),
            Field("mac", &InterfaceRecord::mac),
            Field("mtu", &InterfaceRecord::mtu),
            Field("tsoMss", &InterfaceRecord::tsoMss),
            Field("enabled", &InterfaceRecord::enabled),
            Field("ipv4Mode", &InterfaceRecord::ipv4Mode),
            Field("ipv4Address", &InterfaceRecord::ipv4Address),
            Field("ipv4Netmask", &InterfaceRecord::ipv4Netmask),
            Field("dhcpDns", &InterfaceRecord::dhcpDns),
            Field("ipv6Dhcp", &InterfaceRecord::ipv6Dhcp),
            Field("ipv6RouterAdv", &InterfaceRecord::ipv6RouterAdv),
            Field("ipv6Addresses", &InterfaceRecord::ipv6Addresses),
            Field("tags", &InterfaceRecord::tags));
    }
};

template <>
struct RecordFields<NetstackRecord> {
    static constexpr auto All() {
        // The optional members (name, currentMaxConnections, currentIpv6Enabled) are listed like
        // the others.
        return std::make_tuple(
            Field("key", &NetstackRecord::key),
            Field("name", &NetstackRecord::name),
            Field("state", &NetstackRecord::state),
            Field("maxConnections", &NetstackRecord::maxConnections),
            Field("currentMaxConnections", &NetstackRecord::currentMaxConnections),
            Field("ccAlgorithm", &NetstackRecord::ccAlgorithm),
            Field("ipv6Enabled", &NetstackRecord::ipv6Enabled),
            Field("currentIpv6Enabled", &NetstackRecord::currentIpv6Enabled),
            Field("ipv4Gateway", &NetstackRecord::ipv4Gateway),
            Field("ipv6Gateway", &NetstackRecord::ipv6Gateway),
            Field("dnsServers", &NetstackRecord::dnsServers),
            Field("searchDomains", &NetstackRecord::searchDomains));
    }
};

// The member interfaceName is stored under "interface"; DecodeListedRoute finds keys through
// StoredName, so a key changed here carries over to listings.
template <>
struct RecordFields<RouteRecord> {
    static constexpr auto All() {
        return std::make_tuple(
            Field("netstack", &RouteRecord::netstack),
            Field("network", &RouteRecord::network),
            Field("gateway", &RouteRecord::gateway),
            Field("interface", &RouteRecord::interfaceName),
            Field("source", &RouteRecord::source));
    }
};

// As with routes, interfaceName is stored under the key "interface".
template <>
struct RecordFields<NeighborRecord> {
    static constexpr auto All() {
        return std::make_tuple(
            Field("netstack", &NeighborRecord::netstack),
            Field("interface", &NeighborRecord::interfaceName),
            Field("address", &NeighborRecord::address),
            Field("mac", &NeighborRecord::mac),
            Field("expiry", &NeighborRecord::expiry),
            Field("type", &NeighborRecord::type),
            Field("state", &NeighborRecord::state));
    }
};

// The "proto" key given here is the one IsStoredConnectionOf looks for.
template <>
struct RecordFields<ConnectionRecord> {
    static constexpr auto All() {
        return std::make_tuple(
            Field("netstack", &ConnectionRecord::netstack),
            Field("proto", &ConnectionRecord::proto),
            Field("localAddress", &ConnectionRecord::localAddress),
            Field("localPort", &ConnectionRecord::localPort),
            Field("foreignAddress", &ConnectionRecord::foreignAddress),
            Field("foreignPort", &ConnectionRecord::foreignPort),
            Field("recvQ", &ConnectionRecord::recvQ),
            Field("sendQ", &ConnectionRecord::sendQ),
            Field("state", &ConnectionRecord::state),
            Field("worldId", &ConnectionRecord::worldId),
            Field("ccAlgorithm", &ConnectionRecord::ccAlgorithm));
    }
};
// clang-format on

void DecodeListedRoute(std::string_view text, ListedRoute& route) {
    // The fields a listing shows, under the names RouteRecord is stored with.
    static const std::pair<std::string_view, std::string_view ListedRoute::*> kFields[] = {
        {StoredName(&RouteRecord::network), &ListedRoute::network},
        {StoredName(&RouteRecord::gateway), &ListedRoute::gateway},
        {StoredName(&RouteRecord::interfaceName), &ListedRoute::interfaceName},
        {StoredName(&RouteRecord::source), &ListedRoute::source},
    };
    // One unescape buffer per listed field: adding a field to kFields needs a larger unescaped
    // array, or this fails to compile.
    static_assert(std::size(kFields) == std::tuple_size_v<decltype(ListedRoute::unescaped)>);
    // The route is reused between calls, so views left from the previous route are cleared; a
    // member absent from the text reads as empty.
    route.network = route.gateway = route.interfaceName = std::string_view();
    // Static, because route.source may keep pointing at its text after this call returns.
    static const RouteRecord kDefaults;
    route.source = kDefaults.source;
    JsonReader reader(text);
    reader.BeginObject();
    std::string_view key;
    while (reader.NextKey(key)) {
        // A linear search is enough for four keys.
        std::size_t field = 0;
        while (field < std::size(kFields) && kFields[field].first != key) ++field;
        // An unknown key, or a known one whose value is not a string, is skipped; the field keeps
        // whatever it held already, such as an earlier duplicate's value or the default.
        if (field == std::size(kFields) || reader.Next() != JsonReader::Kind::String) {
            reader.Skip();
            continue;
        }
        bool escaped = false;
        // Without escapes the view points into `text` itself.
        std::string_view value = reader.String(escaped);
        // An escaped value was unescaped into the reader, which the next
        // value reuses: it is kept with the route instead.
        if (escaped) value = route.unescaped[field].assign(value);
        // Sets the ListedRoute member that kFields pairs with this key.
        route.*(kFields[field].second) = value;
    }
    // Throws if anything other than blanks follows the closing brace.
    reader.End();
}

bool IsStoredConnectionOf(std::string_view text, std::string_view proto) {
    static const std::string_view kProto = StoredName(&ConnectionRecord::proto);
    static const ConnectionRecord kDefaults;
    // A record with no proto member counts as the default's protocol; with the default "" and
    // proto "tcp", such a record does not match.
    bool matches = kDefaults.proto == proto;
    JsonReader reader(text);
    reader.BeginObject();
    std::string_view key;
    while (reader.NextKey(key)) {
        // Every other member is skipped as a whole, nested values included, without being decoded.
        if (key != kProto || reader.Next() != JsonReader::Kind::String) {
            reader.Skip();
            continue;
        }
        // Of members named twice the last one counts.
        matches = reader.String() == proto;
    }
    // Damaged trailing text throws even after a match was found, so this agrees with a full
    // Decode.
    reader.End();
    return matches;
}

}  // namespace Detail
}  // namespace PldCtl

STORED_RECORD(PldCtl::Detail::InterfaceRecord);
STORED_RECORD(PldCtl::Detail::NetstackRecord);
STORED_RECORD(PldCtl::Detail::RouteRecord);
STORED_RECORD(PldCtl::Detail::NeighborRecord);
STORED_RECORD(PldCtl::Detail::ConnectionRecord);
