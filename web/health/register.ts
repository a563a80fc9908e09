// The health subsystem's pages, cards, services and hooks.
import { registerFixHooks } from '../core/fixes/fix-hooks';
import { longestWithdrawals } from './withdrawal/longest';

// The fix form has no withdrawal times: a fixed treatment keeps the longest of the versions it replaces.
registerFixHooks('treat', {
  beforeWrite: (data, versions) => Object.assign(data, longestWithdrawals([data, ...versions])),
});
