import { localDateOf } from '../../dates';
import type { EventData, LogEvent } from '../../log/event';
import { recordMaker } from '../../log/new-record';
import type { AppState } from '../../state/app-state';
import { asText, isGiven, textItems, toNumber } from '../../state/event-data';

function setRation(state: AppState, data: EventData, ev: LogEvent): void {
  const rid = asText(data.rid);
  if (!rid) return;
  const stored = state.rations.get(rid);
  const active = isGiven(data, 'active') ? Boolean(data.active) : (stored?.active ?? true);
  let off: string | null = null;
  if (!active) off = stored && !stored.active ? stored.off : asText(data.offDate) || localDateOf(ev.at);
  const perHead = isGiven(data, 'perHead') ? toNumber(data.perHead) : (stored?.perHead ?? 0);
  state.rations.set(rid, {
    rid,
    fid: isGiven(data, 'fid') ? asText(data.fid) : (stored?.fid ?? ''),
    uids: isGiven(data, 'uids') ? textItems(data.uids) : (stored?.uids ?? []),
    perHead: Number.isNaN(perHead) ? 0 : perHead,
    active,
    from: isGiven(data, 'from') ? asText(data.from) : (stored?.from ?? localDateOf(ev.at)),
    off,
  });
}

export const rationKinds = {
  'ration.set': setRation,
};

export const rationSet = recordMaker<
  { rid: string; active: boolean } & Partial<{ fid: string; uids: string[]; perHead: number; from: string }>
>('ration.set');
