// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/SerialPorts.h"

// Serial ports for tests, safe to use from several threads at once. Each
// listing answers the next of the lists it was given (the last one again and
// again; none given: no ports). Each exchange answers what was set for its
// device and baud, silence otherwise. Exchanges can be held until released,
// all of them or those of one device.
class FakeSerialPorts : public SerialPorts {
public:
    using List = std::optional<std::vector<std::string>>;

    void SetLists(std::vector<List> lists);
    void SetDevices(std::vector<std::string> devices) { SetLists({std::move(devices)}); }
    void SetExchange(const std::string& device, int baud, SerialExchange exchange);
    // The bootloader's sync reply at the baud.
    void AnswerSync(const std::string& device, int baud);
    // The chip's signature the bootloader gives in a session after its sync reply.
    void SetSignature(const std::string& device, std::array<std::uint8_t, 3> signature);
    void SetHolders(const std::string& device, std::vector<PortHolder> holders);
    // How Access answers for the device; Allowed when not set.
    void SetAccess(const std::string& device, PortAccess access);
    // Called at the start of every exchange, on the exchanging thread.
    void OnExchange(std::function<void(const std::string& device, int baud)> callback);

    // From now on every exchange waits until Release.
    void Hold();
    void Release();
    // From now on the device's exchanges wait until it is released.
    void Hold(const std::string& device);
    void Release(const std::string& device);
    // Waits until this many exchanges have begun; false when that did not happen in time.
    bool WaitForExchanges(std::size_t count,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // The device and baud of every exchange, in order.
    std::vector<std::pair<std::string, int>> exchanges() const;
    int listings() const;
    // The most exchanges the device had under way at one time.
    int MostAtOnce(const std::string& device) const;

    std::optional<std::vector<std::string>> ListDevices() override;
    SerialExchange Exchange(const std::string& device, int baud,
                            std::span<const std::uint8_t> request,
                            std::size_t replyLength) override;
    // The first request is answered as Exchange answers it; after a sync
    // reply, a signature request gets the device's signature when it has one.
    SerialExchange Session(const std::string& device, int baud,
                           std::span<const SerialRequest> requests) override;
    std::vector<PortHolder> Holders(const std::string& device) override;
    PortAccess Access(const std::string& device) override;

private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<List> lists_;
    int listings_ = 0;
    std::map<std::pair<std::string, int>, SerialExchange> answers_;
    std::map<std::string, std::array<std::uint8_t, 3>> signatures_;
    std::map<std::string, std::vector<PortHolder>> holders_;
    std::map<std::string, PortAccess> access_;
    std::function<void(const std::string&, int)> onExchange_;
    std::vector<std::pair<std::string, int>> exchanges_;
    bool held_ = false;
    std::set<std::string> heldDevices_;
    std::map<std::string, int> underWay_;
    std::map<std::string, int> mostAtOnce_;
};

// The exchange outcomes the tests build their answers from.
SerialExchange Replied(std::vector<std::uint8_t> bytes);
SerialExchange Failed(SerialExchange::Outcome outcome);
