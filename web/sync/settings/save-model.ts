// "Save settings": the farm-wide fields read from the page, checked, as one farm.set.
import type { FarmSettings } from '../../core/state/farm-settings';
import { refusal, type Refusal } from '../../core/kit/refusal';

export interface SettingsForm {
  name: string;
  herdPrefix: string;
  pedName: string;
  namePrefix: string;
  address: string;
  phone: string;
  email: string;
  website: string;
  units: string;
  hemisphere: string;
  rebreed: string;
  regions: string[];
  barn: boolean;
  alertTime: string;
  leads: { big: string[]; timed: string[]; other: string[] };
  choreTimes: { am: string; mid: string; pm: string };
  checkEarly: string;
  surprise: boolean;
  feedModes: { ration: boolean; log: boolean; recount: boolean; cost: boolean };
  pin: string;
}

export type SaveCheck = Refusal | { data: Partial<FarmSettings>; pin: string | null };

export const REBREED_ALERT = 'Rebreed default: a number of days from 0 to 365.';
export const LEADS_ALERT = 'Up to 3 alerts for each kind.';
export const PIN_ALERT = 'PIN: at least 4 digits.';

/** A name prefix without a trailing "'s" (either apostrophe, any case). */
export function bareNamePrefix(text: string): string {
  return text.trim().replace(/['’][sS]$/, '').trim();
}

function wholeDays(text: string): number | null {
  const t = text.trim();
  if (!/^\d+$/.test(t)) return null;
  const n = Number(t);
  return n <= 365 ? n : null;
}

/** The checks in order, each a refusal of its field that stops the save; else the farm.set data (without the PIN's hash). */
export function checkSettings(form: SettingsForm): SaveCheck {
  const rebreedDays = wholeDays(form.rebreed);
  if (rebreedDays === null) return refusal(REBREED_ALERT, '#sRebreed');
  for (const kind of ['big', 'timed', 'other'] as const) {
    if (form.leads[kind].length > 3) return refusal(LEADS_ALERT, `input[name="sLead-${kind}"]`);
  }
  const pin = form.pin.trim();
  if (pin !== '' && pin.length < 4) return refusal(PIN_ALERT, '#sPin');
  const checkEarly = Number(form.checkEarly);
  const data: Partial<FarmSettings> = {
    name: form.name.trim() || 'My farm',
    herdPrefix: form.herdPrefix.trim(),
    pedName: form.pedName.trim(),
    namePrefix: bareNamePrefix(form.namePrefix),
    units: form.units === 'metric' ? 'metric' : 'imperial',
    hemisphere: form.hemisphere === 'S' ? 'S' : 'N',
    rebreedDays,
    regions: [...form.regions],
    barn: form.barn,
    address: form.address.trim(),
    phone: form.phone.trim(),
    email: form.email.trim(),
    website: form.website.trim(),
    alertTime: form.alertTime || '06:00',
    alertDefaults: { big: [...form.leads.big], timed: [...form.leads.timed], other: [...form.leads.other] },
    choreTimes: { am: form.choreTimes.am || '07:00', mid: form.choreTimes.mid || '13:00', pm: form.choreTimes.pm || '18:00' },
    checkEarly: Number.isFinite(checkEarly) ? checkEarly : 0,
    surprise: form.surprise,
    feedModes: { ...form.feedModes },
  };
  return { data, pin: pin === '' ? null : pin };
}
