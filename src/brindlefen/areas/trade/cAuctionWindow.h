#pragma once

#include "brindlefen/areas/trade/cAuctionLots.h"
#include "brindlefen/areas/trade/cAuctionRequests.h"
#include "brindlefen/pControls/cTabPanel.h"
#include "brindlefen/pControls/cWindow.h"

// The auction's window: the lots and the purchase requests, a tab each.
class cAuctionWindow : public cWindow {
 public:
  using WorksFor = class cAuction;

  // Opens on the lots of the reply.
  cAuctionWindow(cMain& main, const Value& params, const cAuctionLots::Options& lots);

  void UpdateAuctionTab(const Value& params, const cAuctionLots::Options& lots);
  void UpdateRequestTab(const Value& params, double total, double pageSize);

  // The tabs as they are built; the requests tab is empty until its first list.
  Ref<cAuctionLots> GetLots() const { return lots_.Lock(); }
  Ref<cAuctionRequests> GetRequests() const { return requests_.Lock(); }

 protected:
  void TearDown() override;

 private:
  Ref<cTabPanel> tabs_;
  WeakRef<cAuctionLots> lots_;
  WeakRef<cAuctionRequests> requests_;
};
