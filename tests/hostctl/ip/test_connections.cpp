// The connection tables of NetworkInfoImpl, the world names of
// ResourceInfoImpl and the library's tokenizer.
#include "hostctl/ip/IpHost.h"
#include "hostctl/resource/ResourceInfoImpl.h"
#include "hostctl/util/StringUtil.h"

namespace {

using HostCtl::Network::TcpIpConnection;
using PldCtl::Resource::ResourceInfoImpl;

class Connections : public IpHost {
protected:
    // network_ is constructed without a netstack and is given one on each call, so a single
    // instance serves every netstack in these tests.
    PldCtl::Network::NetworkInfoImpl network_;

    // The stored endpoints of a protocol on a netstack.
    std::vector<Json> StoredOf(const std::string& netstack, const std::string& proto) const {
        // Keeps Dump's order and compares netstack and proto exactly, because the
        // element-by-element checks below pair the i-th returned connection with the i-th stored
        // one.
        std::vector<Json> found;
        // Dump is read on every call, so records written earlier in the test by MakeHost or RawSql
        // are seen.
        const Json dump = Dump();
        for (const Json& c : dump["connections"]) {
            if (c["netstack"] == netstack && c["proto"] == proto) found.push_back(c);
        }
        return found;
    }
};

TEST_F(Connections, EachProtocolListsItsOwnEndpointsInTheHostsOrder) {
    // The vector is filled, not appended to.
    std::vector<TcpIpConnection> tcp(3);
    // The size check against the stored records is what shows the three default-constructed
    // placeholders were dropped rather than kept ahead of the results.
    network_.GetCurrentTcpPalladConnections(tcp, kDefault);
    const std::vector<Json> stored = StoredOf(kDefault, "tcp");
    ASSERT_EQ(tcp.size(), stored.size());
    ASSERT_FALSE(tcp.empty());
    // The word at position i names state i, so a state of 4 must be stored as "ESTABLISHED". The
    // 11 words cover states 0 to 10.
    const std::vector<std::string> words = {"CLOSED",      "LISTEN",     "SYN_SENT",   "RCVD",
                                            "ESTABLISHED", "CLOSE_WAIT", "FIN_WAIT_1", "CLOSING",
                                            "LAST_ACK",    "FIN_WAIT_2", "TIME_WAIT"};
    for (std::size_t i = 0; i < tcp.size(); ++i) {
        EXPECT_EQ(tcp[i].localAddress, stored[i]["localAddress"]);
        EXPECT_EQ(tcp[i].localPort, stored[i]["localPort"]);
        EXPECT_EQ(tcp[i].foreignAddress, stored[i]["foreignAddress"]);
        EXPECT_EQ(tcp[i].foreignPort, stored[i]["foreignPort"]);
        // value() with a default means a record without recvQ, sendQ, worldId or ccAlgorithm must
        // come back as 0 or as an empty string.
        EXPECT_EQ(tcp[i].recvQueue, stored[i].value("recvQ", 0u));
        EXPECT_EQ(tcp[i].sendQueue, stored[i].value("sendQ", 0u));
        EXPECT_EQ(tcp[i].worldId, stored[i].value("worldId", 0u));
        EXPECT_EQ(tcp[i].ccAlgorithm, stored[i].value("ccAlgorithm", ""));
        // A state of 11 or more would index past the word table, so this assert stops the loop
        // before words[state] is read.
        ASSERT_LT(tcp[i].state, 11);
        EXPECT_EQ(words[static_cast<std::size_t>(tcp[i].state)], stored[i]["state"]);
    }
    // The pairs of member-function pointers run the same checks for udp and ip. Both pointers must
    // have one type for the braced list to deduce a pair type.
    for (const auto& [proto, list] :
         {std::make_pair("udp", &PldCtl::Network::NetworkInfoImpl::GetCurrentUdpPalladConnections),
          std::make_pair("ip", &PldCtl::Network::NetworkInfoImpl::GetCurrentIpPalladConnections)}) {
        std::vector<TcpIpConnection> found;
        (network_.*list)(found, kDefault);
        EXPECT_EQ(found.size(), StoredOf(kDefault, proto).size()) << proto;
        ASSERT_FALSE(found.empty()) << proto;
        for (const auto& c : found) {
            // Only tcp carries a state or a congestion algorithm. Every udp and ip entry has state
            // 0 and an empty ccAlgorithm.
            EXPECT_EQ(c.state, 0);
            EXPECT_EQ(c.ccAlgorithm, "");
        }
    }
    std::vector<TcpIpConnection> migrix;
    // migrix keeps a separate table. Only its count is compared with what is stored for it.
    network_.GetCurrentTcpPalladConnections(migrix, "migrix");
    EXPECT_EQ(migrix.size(), StoredOf("migrix", "tcp").size());
    // MessageOf returns the text of the exception, so the whole message is compared.
    EXPECT_EQ(MessageOf([&] { network_.GetCurrentUdpPalladConnections(migrix, "nope"); }),
              "Netstack instance nope does not exist");
}

TEST_F(Connections, StateWordsTheLibraryDoesNotKnowHaveNoNumberOfTheTable) {
    // The first record uses the largest port (65535) and the largest 32-bit queue (4294967295) to
    // show neither is cut. The second has a state word outside the table and the third has no
    // state.
    MakeHost(R"({"format": "orvix-host-profile", "version": 1, "netstacks": [{"key": "defaultTcpipStack"}],
      "connections": [
        {"netstack": "defaultTcpipStack", "proto": "tcp", "localAddress": "192.0.2.1", "localPort": 1,
         "foreignAddress": "192.0.2.2", "foreignPort": 65535, "state": "RCVD", "recvQ": 4294967295},
        {"netstack": "defaultTcpipStack", "proto": "tcp", "localAddress": "192.0.2.1", "localPort": 2,
         "foreignAddress": "192.0.2.2", "foreignPort": 2, "state": "SYN_RCVD"},
        {"netstack": "defaultTcpipStack", "proto": "tcp", "localAddress": "192.0.2.1", "localPort": 3,
         "foreignAddress": "192.0.2.2", "foreignPort": 3},
        {"netstack": "defaultTcpipStack", "proto": "udp", "localAddress": "::", "localPort": 53,
         "foreignAddress": "::", "foreignPort": 0, "state": "LISTEN"}]})");
    std::vector<TcpIpConnection> tcp;
    network_.GetCurrentTcpPalladConnections(tcp, kDefault);
    ASSERT_EQ(tcp.size(), 3u);
    // "RCVD" is the word at index 3 of the table in the test above.
    EXPECT_EQ(tcp[0].state, 3);
    EXPECT_EQ(tcp[0].foreignPort, 65535);
    EXPECT_EQ(tcp[0].recvQueue, 4294967295u);
    // A state word outside the table and a missing state both give 11, one past the table's last
    // index.
    EXPECT_EQ(tcp[1].state, 11);
    EXPECT_EQ(tcp[2].state, 11);
    std::vector<TcpIpConnection> udp;
    network_.GetCurrentUdpPalladConnections(udp, kDefault);
    ASSERT_EQ(udp.size(), 1u);
    // A udp record's stored "LISTEN" is not carried over, so its state stays 0.
    EXPECT_EQ(udp[0].state, 0);
}

// A protocol named twice counts by its last value, one of another type not
// at all; a refused netstack leaves the caller's vector as it was.
TEST_F(Connections, TheProtocolIsReadAsTheWholeRecordIsRead) {
    MakeHost(R"({"format": "orvix-host-profile", "version": 1, "netstacks": [{"key": "defaultTcpipStack"}],
      "connections": [
        {"netstack": "defaultTcpipStack", "proto": "tcp", "localAddress": "192.0.2.1", "localPort": 1,
         "foreignAddress": "0.0.0.0", "foreignPort": 0},
        {"netstack": "defaultTcpipStack", "proto": "udp", "localAddress": "192.0.2.1", "localPort": 2,
         "foreignAddress": "0.0.0.0", "foreignPort": 0},
        {"netstack": "defaultTcpipStack", "proto": "ip", "localAddress": "192.0.2.1", "localPort": 3,
         "foreignAddress": "0.0.0.0", "foreignPort": 0}]})");
    // The top-level proto is given twice and the later "tcp" counts. The proto nested in extra is
    // not read as the record's protocol. The new localAddress shows that this rewritten row is the
    // one returned.
    RawSql(R"(UPDATE object SET doc = '{"proto": "udp", "netstack": "defaultTcpipStack", "localPort": 1,
              "extra": {"proto": "ip"}, "proto": "tcp", "localAddress": "192.0.2.9"}'
              WHERE section = 'connections' AND json_extract(doc, '$.localPort') = 1)");
    RawSql(R"(UPDATE object SET doc = '{"proto": "udp", "proto": 17, "netstack": "defaultTcpipStack",
              "localPort": 2, "localAddress": "192.0.2.8"}'
              WHERE section = 'connections' AND json_extract(doc, '$.localPort') = 2)");
    std::vector<TcpIpConnection> tcp;
    network_.GetCurrentTcpPalladConnections(tcp, kDefault);
    ASSERT_EQ(tcp.size(), 1u);
    EXPECT_EQ(tcp[0].localAddress, "192.0.2.9");
    std::vector<TcpIpConnection> udp;
    network_.GetCurrentUdpPalladConnections(udp, kDefault);
    ASSERT_EQ(udp.size(), 1u);
    EXPECT_EQ(udp[0].localAddress, "192.0.2.8");
    std::vector<TcpIpConnection> ip;
    network_.GetCurrentIpPalladConnections(ip, kDefault);
    ASSERT_EQ(ip.size(), 1u);
    EXPECT_EQ(ip[0].localPort, 3);
    EXPECT_THROW(network_.GetCurrentIpPalladConnections(ip, "nope"), HostCtl::Lib::HostCtlException);
    ASSERT_EQ(ip.size(), 1u);
}

TEST_F(Connections, WorldNamesAndFaults) {
    ResourceInfoImpl resources;
    const Json dump = Dump();
    for (const Json& world : dump["worlds"]) {
        // A world without a name must give an empty string, as the value() default expects.
        EXPECT_EQ(resources.GetWorldName(world["id"].get<unsigned long long>()), world.value("name", ""));
    }
    EXPECT_EQ(resources.GetWorldName(0), "");
    // 4294967296 + 1000012 has a bit set above the low 32, so it equals no 32-bit id. As with id
    // 0, an unknown id gives an empty string, not an exception.
    EXPECT_EQ(resources.GetWorldName(4294967296ULL + 1000012), "");

    const unsigned long long id = dump["worlds"][0]["id"].get<unsigned long long>();
    // Faults are armed for one operation and one argument: the world id as text here and the
    // netstack key on the next line.
    ArmFault("ResourceInfoImpl::GetWorldName", std::to_string(id), "world table busy");
    ArmFault("NetworkInfoImpl::GetCurrentIpPalladConnections", "migrix", "raw sockets unreadable");
    EXPECT_EQ(MessageOf([&] { resources.GetWorldName(id); }), "world table busy");
    std::vector<TcpIpConnection> found;
    // The fault for migrix does not touch this call on kDefault, which returns normally.
    network_.GetCurrentIpPalladConnections(found, kDefault);
    EXPECT_EQ(MessageOf([&] { network_.GetCurrentIpPalladConnections(found, "migrix"); }), "raw sockets unreadable");
}

TEST(StringTokenize, AppendsTheNonEmptyPiecesBetweenAnyDelimiter) {
    std::vector<std::string> tokens = {"kept"};
    // Tokens are appended after "kept". Any one character of " ," splits the input, and the empty
    // pieces from repeated, leading or trailing delimiters are dropped.
    PldCtl::Util::StringTokenize("  a.example.test  b ,c,", tokens, " ,");
    EXPECT_EQ(tokens, (std::vector<std::string>{"kept", "a.example.test", "b", "c"}));
    std::vector<std::string> none;
    PldCtl::Util::StringTokenize("   ", none, " ");
    // An input of only delimiters and an empty input both add nothing.
    PldCtl::Util::StringTokenize("", none, " ");
    EXPECT_TRUE(none.empty());
    // An empty delimiter set never splits, so the whole input becomes one token.
    PldCtl::Util::StringTokenize("whole", none, "");
    EXPECT_EQ(none, (std::vector<std::string>{"whole"}));
}

}  // namespace
