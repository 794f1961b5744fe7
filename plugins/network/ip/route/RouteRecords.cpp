/*
 * Turns the host's IPv4 or IPv6 routes into a list of text records for the route listing commands.
 * The family picks the record type name and its columns. Those columns feed three things: the
 * command's default table fields, the declared output shape, and the list's element template,
 * where each field is an unset string. RouteRows fills that list with one text row per route,
 * given in the same column order as Fields, so Fields and the two Append functions must stay in
 * step. RunRouteListing opens the routing view for the selected network stack and passes the list
 * to Finish inside ReportingHostErrors.
 */
#include "ip/route/RouteRecords.h"

#include <string>
#include <vector>

#include "common/CommandSupport.h"
#include "ip/IpOptions.h"

namespace OrvixCli {
namespace NetworkNamespace {

namespace {

using HostCtl::Network::Ipv6Network;
using PldCtl::Network::RoutingInfoImpl;

// IPv4 gives Ipv4Route and every other family gives Ipv6Route; the name keys the fields: hint and
// is the template's type name.
const char* RecordType(RouteFamily family) {
    return family == RouteFamily::Ipv4 ? "Ipv4Route" : "Ipv6Route";
}

// Both families share four columns; IPv4 adds Source, so IPv4 rows carry five values and IPv6 rows
// four.
std::vector<std::string> Fields(RouteFamily family) {
    std::vector<std::string> fields{"Network", "Netmask", "Gateway", "Interface"};
    if (family == RouteFamily::Ipv4) fields.emplace_back("Source");
    return fields;
}

// About the text of one route's row, for making room for a listing at once.
constexpr std::size_t kRouteRowBytes = 56;

// Every field of a route is text, so the rows are kept as text: a listing
// of ten thousand routes makes no record objects for the table and json
// formats.
void AppendIpv4Rows(MetaObj::MetaList& rows, RoutingInfoImpl& routing) {
    const std::vector<HostCtl::Network::Ipv4Route> routes = routing.GetCurrentPalladRoutes();
    // Reserves the row count plus an estimate of text bytes, so 100 routes reserve 5600 bytes
    // before any row is appended.
    rows.ReserveRows(routes.size(), routes.size() * kRouteRowBytes);
    for (const HostCtl::Network::Ipv4Route& route : routes) {
        // Values go in the Fields order. The default route shows as the word default instead of
        // its address, and Source is looked up per network.
        rows.AppendRow({route.network == RoutingInfoImpl::DEFAULT_IPV4_ROUTE
                            ? std::string("default")
                            : route.network.GetNetwork().GetStringAddress(),
                        route.network.GetNetmask().GetStringAddress(), route.gateway.GetStringAddress(),
                        route.interfaceName, routing.GetDefaultGatewaySource(route.network)});
    }
}

void AppendIpv6Rows(MetaObj::MetaList& rows, RoutingInfoImpl& routing) {
    const std::vector<HostCtl::Network::Ipv6Route> routes = routing.GetCurrentIpv6PalladRoutes();
    // The estimate per row is doubled for IPv6 addresses, so 100 routes reserve 11200 bytes.
    rows.ReserveRows(routes.size(), routes.size() * 2 * kRouteRowBytes);
    for (const HostCtl::Network::Ipv6Route& route : routes) {
        // The netmask is held as a prefix number, and NetmaskFromNumber turns it into address form
        // before it becomes text.
        rows.AppendRow({route.network == RoutingInfoImpl::DEFAULT_IPV6_ROUTE
                            ? std::string("default")
                            : route.network.GetAddress().GetStringAddress(),
                        Ipv6Network::NetmaskFromNumber(route.network.GetNetmask()).GetStringAddress(),
                        route.gateway.GetStringAddress(), route.interfaceName});
    }
}

}  // namespace

// Joins the family's fields with commas, so IPv4 gets Network,Netmask,Gateway,Interface,Source as
// the default fields for Ipv4Route.
void DescribeRouteListing(AutoCli::Command& command, RouteFamily family) {
    command.SetMetaDataField("type", "fetcher");
    command.SetDefaultOutputFormatter("table");
    std::string fields;
    for (const std::string& field : Fields(family)) fields += (fields.empty() ? "" : ",") + field;
    command.SetDefaultOutputParameter(std::string("fields:") + RecordType(family), fields);
}

boost::shared_ptr<MetaObj::MetaStruct> RouteRecordTemplate(RouteFamily family) {
    // Each field is an unset MetaString, so the template gives the record shape and holds no
    // values.
    boost::shared_ptr<MetaObj::MetaStruct> record = MetaObj::MetaStruct::New(RecordType(family));
    for (const std::string& field : Fields(family)) record->SetField(field, MetaObj::MetaString::New());
    return record;
}

boost::shared_ptr<CallSpec::OutputSpec> RouteListOutputSpec(RouteFamily family) {
    // Declares the output as a list of structs shaped by the same template that RouteRows uses.
    return OutputSpecOf(MetaObj::MetaList::New(MetaObj::META_STRUCT, RouteRecordTemplate(family)));
}

boost::shared_ptr<MetaObj::MetaList> RouteRows(RouteFamily family, RoutingInfoImpl& routing) {
    boost::shared_ptr<MetaObj::MetaList> rows =
        MetaObj::MetaList::New(MetaObj::META_STRUCT, RouteRecordTemplate(family));
    // Only the IPv4 path adds the fifth Source value, which matches the extra column in its
    // template.
    if (family == RouteFamily::Ipv4) {
        AppendIpv4Rows(*rows, routing);
    } else {
        AppendIpv6Rows(*rows, routing);
    }
    return rows;
}

void RunRouteListing(RouteFamily family, const CallSpec::Input& input,
                     const boost::shared_ptr<CallSpec::Output>& output) {
    ReportingHostErrors(output, [&] {
        // The routing view is built inside the wrapper, so a failure while opening the netstack or
        // reading routes is reported through output.
        RoutingInfoImpl routing(SelectedNetstack(input));
        Finish(output, RouteRows(family, routing));
    });
}

}  // namespace NetworkNamespace
}  // namespace OrvixCli
