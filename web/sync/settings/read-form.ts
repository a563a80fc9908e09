// The farm-wide fields as they stand on the drawn page; a card that is not drawn keeps the farm's values.
import { $, $$ } from '../../core/kit/dom';
import type { AppState } from '../../core/state/app-state';
import { slotTimes } from '../../core/queries/chore-schedule/times';
import type { SettingsForm } from './save-model';

function text(root: ParentNode, id: string, fallback: unknown): string {
  const el = $<HTMLInputElement>(`#${id}`, root);
  if (el) return el.value;
  return typeof fallback === 'string' || typeof fallback === 'number' ? String(fallback) : '';
}

function box(root: ParentNode, id: string, fallback: boolean): boolean {
  const el = $<HTMLInputElement>(`#${id}`, root);
  return el ? el.checked : fallback;
}

function ticked(root: ParentNode, name: string, fallback: readonly string[]): string[] {
  const all = $$<HTMLInputElement>(`input[name="${name}"]`, root);
  if (all.length === 0) return [...fallback];
  return all.filter((b) => b.checked).map((b) => b.value);
}

function list(value: unknown): string[] {
  return Array.isArray(value) ? value.filter((v): v is string => typeof v === 'string') : [];
}

export function readSettingsForm(root: ParentNode, state: AppState): SettingsForm {
  const farm = state.farm;
  const times = slotTimes(state);
  const defaults = farm.alertDefaults ?? { big: [], timed: [], other: [] };
  const modes = farm.feedModes;
  const feedBoxes = $$<HTMLInputElement>('input[name="sFeedMode"]', root);
  const feedOn = (key: 'ration' | 'log' | 'recount' | 'cost'): boolean => {
    const el = feedBoxes.find((b) => b.value === key);
    return el ? el.checked : Boolean(modes?.[key]);
  };
  return {
    name: text(root, 'sFarmName', farm.name),
    herdPrefix: text(root, 'sHerdPrefix', farm.herdPrefix),
    pedName: text(root, 'sPedName', farm.pedName),
    namePrefix: text(root, 'sNamePrefix', farm.namePrefix),
    address: text(root, 'sAddress', farm.address),
    phone: text(root, 'sPhone', farm.phone),
    email: text(root, 'sEmail', farm.email),
    website: text(root, 'sWebsite', farm.website),
    units: text(root, 'sUnits', farm.units),
    hemisphere: text(root, 'sHemisphere', farm.hemisphere ?? 'N'),
    rebreed: text(root, 'sRebreed', farm.rebreedDays),
    regions: ticked(root, 'sRegion', list(farm.regions)),
    barn: box(root, 'sBarn', Boolean(farm.barn)),
    alertTime: text(root, 'sAlertTime', farm.alertTime),
    leads: {
      big: ticked(root, 'sLead-big', list(defaults.big)),
      timed: ticked(root, 'sLead-timed', list(defaults.timed)),
      other: ticked(root, 'sLead-other', list(defaults.other)),
    },
    choreTimes: { am: text(root, 'sSlot-am', times.am), mid: text(root, 'sSlot-mid', times.mid), pm: text(root, 'sSlot-pm', times.pm) },
    checkEarly: text(root, 'sCheckEarly', typeof farm.checkEarly === 'number' ? farm.checkEarly : 120),
    surprise: box(root, 'sSurprise', farm.surprise !== false),
    feedModes: { ration: feedOn('ration'), log: feedOn('log'), recount: feedOn('recount'), cost: feedOn('cost') },
    pin: text(root, 'sPin', ''),
  };
}
