// Every kind's reducer case, assembled from one table per domain.
//
// To add kinds: write the handlers in that domain's module in this folder
// (export const <domain>Kinds: KindTable = { 'kind.name': handler, ... })
// and give each kind its rule in authority/kind-rules.ts. A domain module
// imports from state/, authority/, log/event and dates, never from
// log/apply-event or log/rebuild-state, so there are no cycles.
import { animalKinds } from './animals';
import { breedingKinds } from './breeding';
import { changeRequestKinds } from './change-requests';
import { choreKinds } from './chores';
import { deviceKinds } from './devices';
import { equipmentKinds } from './equipment';
import { farmSettingKinds } from './farm-settings';
import { feedKinds } from './feed';
import { healthKinds } from './health';
import type { KindHandler, KindTable } from './kind-table';
import { moneyKinds } from './money';
import { pastureKinds } from './pastures';
import { peopleKinds } from './people';
import { pictureKinds } from './pictures';
import { problemKinds } from './problems';
import { productionKinds } from './production';
import { sitterLinkKinds } from './sitter-links';

const DOMAIN_TABLES: readonly KindTable[] = [
  animalKinds, breedingKinds, healthKinds, productionKinds, moneyKinds, pastureKinds, feedKinds, equipmentKinds,
  problemKinds, choreKinds, peopleKinds, deviceKinds, farmSettingKinds, sitterLinkKinds, changeRequestKinds,
  pictureKinds,
];

function assemble(tables: readonly KindTable[]): ReadonlyMap<string, KindHandler> {
  const handlers = new Map<string, KindHandler>();
  for (const table of tables) {
    for (const [kind, handler] of Object.entries(table)) {
      if (handlers.has(kind)) throw new Error(`two reducer cases for ${kind}`);
      handlers.set(kind, handler);
    }
  }
  return handlers;
}

export const KIND_HANDLERS: ReadonlyMap<string, KindHandler> = assemble(DOMAIN_TABLES);
