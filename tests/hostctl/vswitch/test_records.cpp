// How the library reads and writes stored objects: hand-written profiles that
// leave fields out, give them another type or add fields of their own, and
// stored text that is damaged.
#include <gtest/gtest.h>

#include "hostctl/HostFixture.h"
#include "hostctl/network/NetworkInfoImpl.h"
#include "hostctl/network/vswitch/SwitchImpl.h"

namespace {

// Each test builds a host from a profile, may then overwrite stored documents with raw SQL, and
// checks what the library reads back or what Dump shows was written.
class Records : public FreshHost {
protected:
    void MakeHost(const std::string& sections) {
        // The sections must begin with a key and carry no trailing comma, since they follow
        // "version": 1, directly; an empty string would leave a comma before the closing brace.
        FreshHost::MakeHost(R"({"format": "orvix-host-profile", "version": 1, )" + sections + "}");
    }

    // Adding a switch of `ports` ports, refused: tells what the host thinks
    // is allocated and its limit.
    static std::string AddSwitch(long long ports) {
        // The add is expected to be refused, and the returned text is what the tests compare
        // against the refusal wording.
        return MessageOf([&] {
            PldCtl::Network::VirtualSwitchInfoImpl().AddVirtualSwitchWithPolicy(
                NicTeamingPolicy::GetDefaultPolicy(), PortSecurityPolicy::GetDefaultPolicy(),
                ShapingPolicy::GetDefaultPolicy(), HostCtl::Network::NicCapabilities::GetDefaultPolicy(), "added",
                ports);
        });
    }
};

TEST_F(Records, FieldsLeftOutReadAsTheirDefaults) {
    MakeHost(R"("vswitches": [{"name": "bare"}, {"name": "other", "numPorts": 400}],
                "portgroups": [{"name": "pg", "vswitch": "bare"}])");
    auto vswitch = NetworkFactory::GetVirtualSwitchById("bare");
    EXPECT_EQ(vswitch->GetClassName(), "stdswitch");
    // Each omitted field falls back on its own default, and "bare" has none of them written.
    EXPECT_EQ(vswitch->GetNumPorts(), 128);
    EXPECT_EQ(vswitch->GetMTU(), 1500);
    EXPECT_EQ(vswitch->GetCDPStatus(), "listen");
    EXPECT_EQ(vswitch->GetBeaconInterval(), 1);
    EXPECT_EQ(vswitch->GetBeaconThreshold(), 3);
    EXPECT_TRUE(vswitch->GetUplinks().empty());
    EXPECT_TRUE(vswitch->GetTeamingPolicy() == NicTeamingPolicy::GetDefaultPolicy());
    EXPECT_EQ(NetworkFactory::GetPortGroupByName("pg")->GetVlanId(), 0);
    // No system settings: IPv6 on, and the host-wide limit of ports.
    EXPECT_TRUE(PldCtl::Network::NetworkInfoImpl().IsPldIpv6Enabled());
    // Allocated ports are 128 for "bare" (default) plus 400 for "other", so 528; adding 4096 would
    // make 4624, more than the default host limit of 4608, so the add is refused.
    EXPECT_EQ(AddSwitch(4096),
              "Unable to create virtual switch added with 4096 ports: 528 of the host's 4608 ports "
              "are allocated already");
}

// Edits touch the switch, its teaming, a port group and system settings, while unknown fields sit
// at each of those levels and on a NIC.
TEST_F(Records, ChangesKeepWhatTheLibraryDoesNotKnow) {
    MakeHost(R"("system": {"rackUnit": 7},
                "nics": [{"name": "hwnic0", "firmware": {"blob": "x"}}],
                "vswitches": [{"name": "vSwitch0", "owner": "lab", "teaming": {"futureKnob": 3}}],
                "portgroups": [{"name": "pg", "vswitch": "vSwitch0", "colour": "blue"}])");
    auto vswitch = NetworkFactory::GetVirtualSwitchById("vSwitch0");
    vswitch->SetMTU(9000);
    vswitch->AddUplink("hwnic0");
    NicTeamingPolicy teaming = vswitch->GetTeamingPolicy();
    teaming.SetUplinkOrder({"hwnic0"});
    vswitch->SetTeamingPolicy(teaming);
    auto portGroup = NetworkFactory::GetPortGroupByName("pg");
    portGroup->SetVlanId(7);
    PldCtl::Network::NetworkInfoImpl().SetPldIpv6Enabled(false);

    const Json host = Dump();
    const Json& stored = host["vswitches"][0];
    EXPECT_EQ(stored["owner"], "lab");
    EXPECT_EQ(stored["mtu"], 9000);
    EXPECT_EQ(stored["uplinks"], Json::array({"hwnic0"}));
    // The teaming object is merged rather than replaced: futureKnob stays beside the new
    // uplinkOrder.
    EXPECT_EQ(stored["teaming"]["futureKnob"], 3);
    EXPECT_EQ(stored["teaming"]["uplinkOrder"], Json::array({"hwnic0"}));
    // A field no change touched stays absent, its default unwritten.
    EXPECT_FALSE(stored.contains("cdp"));
    EXPECT_EQ(host["portgroups"][0],
              (Json{{"name", "pg"}, {"vswitch", "vSwitch0"}, {"colour", "blue"}, {"vlanId", 7}}));
    EXPECT_EQ(host["nics"][0]["firmware"]["blob"], "x");
    // Adding hwnic0 as an uplink writes an uplinkPortId into the NIC's own document.
    EXPECT_NE(host["nics"][0]["uplinkPortId"], 0);
    // ipv6Enabled is added next to rackUnit instead of replacing the system document.
    EXPECT_EQ(host["system"], (Json{{"rackUnit", 7}, {"ipv6Enabled", false}}));
}

// Loading a profile refuses such fields; a store changed by other means may
// still hold them.
TEST_F(Records, FieldsOfAnotherTypeReadAsTheirDefaultsAndStayAsWritten) {
    MakeHost(R"("vswitches": [{"name": "odd"}],
                "portgroups": [{"name": "pg", "vswitch": "odd"}, {"name": "big", "vswitch": "odd"}])");
    // Writing doc columns directly skips the loader's type checks, so each field below has a wrong
    // type or value.
    RawSql(R"(INSERT OR REPLACE INTO singleton(name, doc) VALUES ('system', '{"ipv6Enabled": "no", "maxPorts": 1e3}');
              UPDATE object SET doc = '{"name": "odd", "class": null, "numPorts": "many", "mtu": 9000.0, "cdp": 7,
                  "beacon": {"interval": "x", "threshold": 2}, "uplinks": "hwnic0",
                  "teaming": {"beacon": "yes", "uplinkOrder": ["hwnic0", 3], "maxActive": 2},
                  "security": [true]}' WHERE section = 'vswitches';
              UPDATE object SET doc = '{"name": "pg", "vswitch": "odd", "vlanId": 4.5}' WHERE key = 'pg';
              UPDATE object SET doc = '{"name": "big", "vswitch": "odd", "vlanId": 18446744073709551616}'
                  WHERE key = 'big';)");
    auto vswitch = NetworkFactory::GetVirtualSwitchById("odd");
    EXPECT_EQ(vswitch->GetClassName(), "stdswitch");
    // "many" is not a number, so the default of 128 is read.
    EXPECT_EQ(vswitch->GetNumPorts(), 128);
    EXPECT_EQ(vswitch->GetMTU(), 9000);  // a whole number, however written
    EXPECT_EQ(vswitch->GetCDPStatus(), "listen");
    EXPECT_EQ(vswitch->GetBeaconInterval(), 1);
    // The interval "x" falls back to 1 while the threshold 2 in the same object is kept, so each
    // field is judged alone.
    EXPECT_EQ(vswitch->GetBeaconThreshold(), 2);
    EXPECT_TRUE(vswitch->GetUplinks().empty());
    // The string "yes" is not a boolean, so beacon does not read as enabled.
    EXPECT_FALSE(vswitch->IsBeaconEnabled());
    // One non-string entry discards the whole list, not just that entry.
    EXPECT_TRUE(vswitch->GetTeamingPolicy().GetUplinkOrder().empty());
    EXPECT_EQ(vswitch->GetTeamingPolicy().GetMaxActiveUplinks(), 2);
    EXPECT_TRUE(vswitch->GetSecurityPolicy() == PortSecurityPolicy::GetDefaultPolicy());
    // 4.5 is not whole and 2^64 does not fit, so both VLAN IDs read as 0.
    EXPECT_EQ(NetworkFactory::GetPortGroupByName("pg")->GetVlanId(), 0);
    EXPECT_EQ(NetworkFactory::GetPortGroupByName("big")->GetVlanId(), 0);
    EXPECT_TRUE(PldCtl::Network::NetworkInfoImpl().IsPldIpv6Enabled());
    // maxPorts written as 1e3 still reads as the whole number 1000, so a 1001-port switch is over
    // the limit however few ports are allocated.
    const std::string refused = AddSwitch(1001);
    EXPECT_NE(refused.find(" of the host's 1000 ports "), std::string::npos) << refused;

    // Only cdp is rewritten, as "both"; the wrongly typed fields around it are written back
    // exactly as they were.
    vswitch->SetCDPStatus(3);
    const Json stored = Dump()["vswitches"][0];
    EXPECT_EQ(stored["cdp"], "both");
    EXPECT_EQ(stored["numPorts"], "many");
    EXPECT_EQ(stored["uplinks"], "hwnic0");
    EXPECT_EQ(stored["teaming"]["beacon"], "yes");
}

TEST_F(Records, PortCountsBeyondEveryRangeStillRefuseNewSwitches) {
    MakeHost(R"("vswitches": [{"name": "huge"}])");
    // 18446744073709551615 is 2^64 - 1, past the signed 64-bit range.
    RawSql(R"(UPDATE object SET doc = '{"name": "huge", "numPorts": 18446744073709551615}' WHERE key = 'huge')");
    // The oversized count is reported clamped to 9223372036854775807, the signed 64-bit maximum,
    // which still exceeds the 4608 limit; a count of 1 is worded "1 port".
    EXPECT_EQ(AddSwitch(1),
              "Unable to create virtual switch added with 1 port: 9223372036854775807 of the host's 4608 ports "
              "are allocated already");
}

TEST_F(Records, TextIsReadExactlyAndDamagedTextFailsCleanly) {
    MakeHost(R"("vswitches": [{"name": "vSwitch0"}],
                "portgroups": [{"name": "Quoted \"pg\" \\ /", "vswitch": "vSwitch0"},
                               {"name": "R\u00e9seau", "vswitch": "vSwitch0", "vlanId": 1.2e1},
                               {"name": "raw", "vswitch": "vSwitch0"}])");
    EXPECT_EQ(PldCtl::Network::NetworkInfoImpl().GetAllPortGroups().front()->GetName(), "Quoted \"pg\" \\ /");
    EXPECT_EQ(NetworkFactory::GetPortGroupByName("R\xc3\xa9seau")->GetVlanId(), 12);

    // Text as the store itself never writes it: escapes where none are
    // needed, and a field nested deeper than a recursive reader's stack
    // would like (the store's own check stops at a depth of 2000).
    auto store = [&](const std::string& doc) {
        try {
            // The document is pasted into SQL between single quotes, so the text must not contain
            // one.
            RawSql("UPDATE object SET doc = '" + doc + "' WHERE section = 'portgroups' AND key = 'raw'");
            return true;
        } catch (const std::runtime_error&) {
            return false;  // text SQLite itself refuses never reaches a reader
        }
    };
    // 1900 levels of nesting, under the 2000 the store's check allows.
    const std::string deep = std::string(1900, '[') + std::string(1900, ']');
    ASSERT_TRUE(
        store(R"({"junk": )" + deep + R"(, "name": "r\u0061w \ud83d\ude80", "vswitch": "vSwitch0", "vlanId": 5})"));
    auto raw = NetworkFactory::GetPortGroupByName("raw");
    EXPECT_EQ(raw->GetName(), "raw \xf0\x9f\x9a\x80");
    EXPECT_EQ(raw->GetVlanId(), 5);

    // A quote, backslash or escape at every place in the first two eight-
    // byte words of a value, and in a skipped one, is read where it is.
    for (std::size_t at = 0; at < 18; ++at) {
        for (const char* escape : {R"(\")", R"(\\)", R"(\u00e9)"}) {
            std::string written = "abcdefghijklmnopqr";
            written.insert(at, escape);
            std::string expected = "abcdefghijklmnopqr";
            expected.insert(at, escape[1] == 'u' ? "\xc3\xa9" : std::string(1, escape[1]));
            ASSERT_TRUE(
                store(R"({"skipped": ")" + written + R"(", "name": ")" + written + R"(", "vswitch": "vSwitch0"})"));
            EXPECT_EQ(NetworkFactory::GetPortGroupByName("raw")->GetName(), expected) << written;
        }
    }

    int stored = 0;
    // The five texts are a value cut off, trailing text, an array instead of an object, a number
    // with a leading zero and an unpaired surrogate.
    for (const char* damaged : {R"({"name": "raw", "vlanId": )", R"({"name": "raw"} x)", R"(["raw"])",
                                R"({"name": "raw", "vlanId": 01})", R"({"name": "\ud83d"})"}) {
        // Texts that SQLite refuses are skipped, since they never reach the reader.
        if (!store(damaged)) continue;
        ++stored;
        try {
            NetworkFactory::GetPortGroupByName("raw")->GetVlanId();
            ADD_FAILURE() << "read " << damaged;
        } catch (const std::exception& e) {
            // Each damaged text that was stored must fail on read with this message rather than
            // return a value.
            EXPECT_NE(std::string(e.what()).find("holds an object that is not JSON"), std::string::npos) << e.what();
        }
    }
    // At least two of the five must get past SQLite, so that the read path is really exercised.
    EXPECT_GE(stored, 2);
}

}  // namespace
