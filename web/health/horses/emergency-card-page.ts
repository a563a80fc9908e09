// A horse's printable emergency card (#/horsecard/<uid>).
import { esc } from '../../core/kit/escape';
import { breedText } from '../../core/queries/units';
import type { AppState } from '../../core/state/app-state';
import type { Unit } from '../../core/state/unit-types';
import { HORSE_CARD_FIELDS, HORSE_CARD_PHOTOS } from '../../core/records/health/horse-card-fields';
import { horseAgeYears } from './horse-age';
import { horseName, isHorse } from './horse-list';
import { expiryText } from './paper-expiry';
import { missingPage, printBar } from './print-bar';
import { routeHref } from '../../core/shell/location';
import { statementDate } from './statement-page';
import { telLink } from '../calls/tel-links';

const SEX_WORDS: Readonly<Record<string, string>> = { F: 'Mare', M: 'Stallion', W: 'Gelding' };

/** Breed, colour, sex, whole years of age and tag, the present ones joined by " · ". */
export function horseIdLine(unit: Unit, today: string): string {
  return [
    breedText(unit), unit.color, SEX_WORDS[unit.sex] ?? '',
    unit.birth && unit.birth <= today ? `${horseAgeYears(unit.birth, today)} years` : '',
    unit.tag ? `ID ${unit.tag}` : '',
  ].filter(Boolean).join(' · ');
}

/** Rows of the contact table: label, the names' keys and the phone's key. */
const CONTACT_ROWS: readonly { label: string; names: readonly string[]; phone?: string; role?: string }[] = [
  { label: 'Vet', names: ['vet'], phone: 'vetPhone', role: 'vet' },
  { label: 'Back-up vet', names: ['vet2'], phone: 'vet2Phone', role: 'vet2' },
  { label: 'Farrier', names: ['farrier'], phone: 'farrierPhone', role: 'farrier' },
  { label: 'Owner', names: ['owner'], phone: 'ownerPhone', role: 'owner' },
  { label: 'Second contact', names: ['alt'], phone: 'altPhone', role: 'alt' },
  { label: 'Insurance', names: ['insurer', 'policy'], phone: 'insurerPhone', role: 'insurer' },
  { label: 'Microchip', names: ['chip'] },
];

function contactRows(unit: Unit, today: string): string {
  const card = unit.horse?.card ?? {};
  const text = (key: string): string => String(card[key] ?? '').trim();
  let rows = CONTACT_ROWS.map((r) => {
    const names = r.names.map((k) => (k === 'policy' && text(k) ? `Policy ${text(k)}` : text(k))).filter(Boolean).join(' · ');
    const phone = r.phone ? text(r.phone) : '';
    if (!names && !phone) return '';
    const link = phone ? telLink(phone, { uid: unit.uid, role: r.role, name: text(r.names[0]!) }) : '';
    return `<tr><th>${esc(r.label)}</th><td>${names ? `<b>${esc(names)}</b>` : ''}${link ? ` ${link}` : ''}</td></tr>`;
  }).join('');
  const coggins = (unit.horse?.papers ?? []).filter((p) => p.kind === 'coggins')
    .sort((a, b) => (a.expires ?? '').localeCompare(b.expires ?? '')).pop();
  if (coggins) {
    const parts = [coggins.number ? `#${coggins.number}` : '', coggins.issued ? `drawn ${statementDate(coggins.issued)}` : '',
      coggins.expires ? expiryText(coggins.expires, today) : ''].filter(Boolean);
    rows += `<tr><th>Coggins</th><td>${esc(parts.join(' · '))}</td></tr>`;
  }
  return rows ? `<table class="tbl eccontacts"><tbody>${rows}</tbody></table>` : '';
}

function hasCard(unit: Unit): boolean {
  const card = unit.horse?.card;
  if (!card) return false;
  return HORSE_CARD_FIELDS.some((k) => String(card[k] ?? '') !== '') || HORSE_CARD_PHOTOS.some((k) => card[k]);
}

export function emergencyCardMarkup(state: AppState, uid: string, today: string, parent: boolean): string {
  const unit = state.units.get(uid);
  if (!unit || !isHorse(unit)) return missingPage('Emergency card', "That horse isn't in Barnlow.");
  const card = unit.horse?.card ?? {};
  const allergies = String(card.allergies ?? '');
  const meds = String(card.meds ?? '');
  const notes = String(card.notes ?? '');
  const forms = [['consentPhoto', 'Consent to treat'], ['financePhoto', 'Financial responsibility']]
    .filter(([key]) => card[key!]).map(([key, caption]) =>
      `<figure><img class="ecform" data-full data-pic="${esc(String(card[key!]))}" alt=""><figcaption>${esc(caption!)}</figcaption></figure>`).join('');
  return '<section class="hpage">' + printBar(routeHref('animal', uid), `‹ ${horseName(unit)}`) +
    `<div class="card eccard"><h1>🚑 ${esc(horseName(unit))}</h1><p class="big">${esc(horseIdLine(unit, today))}</p>` +
    (allergies ? `<p class="big bad">${esc(`⚠ Allergies: ${allergies}`)}</p>` : '<p class="muted">Allergies: none entered</p>') +
    (meds ? `<p class="big">${esc(`💊 On: ${meds}`)}</p>` : '') + contactRows(unit, today) +
    (notes ? `<p class="pre">${esc(notes)}</p>` : '') +
    (hasCard(unit) ? '' : `<p class="muted">Nothing on the card yet - ${parent ? "press Edit the card on the horse's page." : 'a parent fills it in.'}</p>`) +
    (forms ? `<h2>Signed forms</h2><div class="ecforms">${forms}</div>` : '') + '</div></section>';
}
