// The built-in catalogue of what a small livestock farm sells and buys: item id, title, counting
// unit and money category. The ids are what the farm's settings and money entries refer to.
import type { MoneyKind } from '../../core/state/types/money';

/** Item id, title, unit, money category. */
export type CatalogueItem = readonly [id: string, title: string, unit: string, cat: string];

export interface CatalogueGroup {
  id: string;
  name: string;
  /** The species the group is about; empty for expense groups and the farm-wide group. */
  sp: string;
  items: readonly CatalogueItem[];
}

const AS = 'animal sale';
const MEAT = 'meat';
const FIBER = 'fiber / wool';
const STUD = 'breeding / stud fees';
const MILK = 'milk / dairy';
const HONEY = 'honey / wax';

export const INCOME_ITEMS: readonly CatalogueGroup[] = [
  { id: 'cattle', name: 'Beef cattle', sp: 'cattle', items: [
    ['beef-whole', 'Whole beef', 'hanging lb', MEAT], ['beef-half', 'Half beef', 'hanging lb', MEAT],
    ['beef-quarter', 'Quarter beef', 'hanging lb', MEAT], ['beef-cuts', 'Retail beef cuts', 'lb', MEAT],
    ['beef-ground', 'Ground beef', 'lb', MEAT], ['beef-feeder', 'Feeder calves', 'head', AS],
    ['beef-finished', 'Finished steers', 'head', AS], ['beef-heifer', 'Bred heifers / Cows', 'head', AS],
    ['beef-bull', 'Breeding bulls', 'head', AS], ['beef-hide', 'Hides', 'each', 'other'],
    ['beef-manure', 'Manure / Compost', 'load', 'other'],
  ] },
  { id: 'poultry', name: 'Chickens', sp: 'poultry', items: [
    ['ch-eggs', 'Eggs', 'dozen', 'eggs'], ['ch-hatch', 'Hatching eggs', 'dozen', 'eggs'],
    ['ch-chicks', 'Chicks', 'each', AS], ['ch-pullets', 'Started pullets', 'each', AS],
    ['ch-hens', 'Laying hens', 'each', AS], ['ch-meat', 'Meat birds (Whole)', 'each', MEAT],
    ['ch-meatlb', 'Chicken (By the lb)', 'lb', MEAT], ['ch-manure', 'Manure / Compost', 'bag', 'other'],
  ] },
  { id: 'swine', name: 'Swine', sp: 'swine', items: [
    ['pig-feeder', 'Feeder pigs', 'head', AS], ['pig-whole', 'Whole hog', 'hanging lb', MEAT],
    ['pig-half', 'Half hog', 'hanging lb', MEAT], ['pig-cuts', 'Retail pork cuts', 'lb', MEAT],
    ['pig-sausage', 'Sausage / Bacon', 'lb', MEAT], ['pig-breed', 'Breeding gilts / Boars', 'head', AS],
    ['pig-show', 'Show pigs', 'head', AS],
  ] },
  { id: 'rabbit', name: 'Rabbits', sp: 'rabbit', items: [
    ['rb-fryer', 'Fryers', 'each', MEAT], ['rb-meatlb', 'Rabbit meat (By the lb)', 'lb', MEAT],
    ['rb-breed', 'Breeding stock', 'each', AS], ['rb-pet', 'Pet rabbits', 'each', AS],
    ['rb-show', 'Show rabbits', 'each', AS], ['rb-pelt', 'Pelts', 'each', FIBER],
    ['rb-manure', 'Manure', 'bag', 'other'],
  ] },
  { id: 'camelid', name: 'Alpacas', sp: 'camelid', items: [
    ['al-fleece', 'Raw fleece', 'lb', FIBER], ['al-roving', 'Roving', 'oz', FIBER], ['al-yarn', 'Yarn', 'skein', FIBER],
    ['al-breed', 'Breeding stock', 'head', AS], ['al-pet', 'Fiber / Pet alpacas', 'head', AS],
    ['al-stud', 'Stud service', 'each', STUD], ['al-manure', 'Manure', 'bag', 'other'],
    ['al-visit', 'Farm visits / Tours', 'each', 'other'],
  ] },
  { id: 'goat', name: 'Goats', sp: 'goat', items: [
    ['gt-milk', 'Goat milk', 'gallon', MILK], ['gt-cheese', 'Cheese', 'lb', MILK], ['gt-soap', 'Goat milk soap', 'bar', 'other'],
    ['gt-kids', 'Kids (Bottle / Weaned)', 'head', AS], ['gt-breed', 'Breeding stock', 'head', AS],
    ['gt-meat', 'Goat meat', 'lb', MEAT], ['gt-stud', 'Buck service', 'each', STUD],
  ] },
  { id: 'sheep', name: 'Sheep', sp: 'sheep', items: [
    ['sh-wool', 'Wool / Fleece', 'lb', FIBER], ['sh-lambs', 'Market lambs', 'head', AS],
    ['sh-breed', 'Breeding stock', 'head', AS], ['sh-meat', 'Lamb meat', 'lb', MEAT],
  ] },
  { id: 'bee', name: 'Bees', sp: 'bee', items: [
    ['bee-honey', 'Honey', 'lb', HONEY], ['bee-comb', 'Comb honey', 'each', HONEY], ['bee-wax', 'Beeswax', 'lb', HONEY],
    ['bee-nucs', 'Nucs / Colonies', 'each', AS], ['bee-queens', 'Queens', 'each', AS],
    ['bee-pollination', 'Pollination service', 'hive', 'other'],
  ] },
  { id: 'farm', name: 'Farm-wide', sp: '', items: [
    ['fm-premium', 'Fair premiums / Prizes', 'each', 'premium / prize money'], ['fm-hay', 'Hay sold', 'bale', 'other'],
    ['fm-boarding', 'Boarding', 'month', 'other'],
  ] },
];

const FEED = 'feed';
const VET = 'vet / medicine';
const SUPPLIES = 'supplies / equipment';
const BUILD = 'fencing / buildings / repairs';

export const EXPENSE_ITEMS: readonly CatalogueGroup[] = [
  { id: 'feed', name: 'Feed + hay', sp: '', items: [
    ['ex-hay', 'Hay', 'bale', 'hay / forage'], ['ex-straw', 'Straw', 'bale', 'bedding'], ['ex-layer', 'Layer feed', 'bag', FEED],
    ['ex-chickstart', 'Chick starter', 'bag', FEED], ['ex-broiler', 'Broiler / Meat bird feed', 'bag', FEED],
    ['ex-goatfeed', 'Goat feed', 'bag', FEED], ['ex-cattlefeed', 'Cattle feed / Cubes', 'bag', FEED],
    ['ex-hogfeed', 'Hog feed', 'bag', FEED], ['ex-rabbitpellets', 'Rabbit pellets', 'bag', FEED],
    ['ex-alpacafeed', 'Alpaca / Camelid feed', 'bag', FEED], ['ex-minerals', 'Minerals / Salt', 'bag', FEED],
    ['ex-scratch', 'Scratch / Grain', 'bag', FEED], ['ex-oyster', 'Oyster shell / Grit', 'bag', FEED],
  ] },
  { id: 'bedding', name: 'Bedding', sp: '', items: [
    ['ex-shavings', 'Shavings', 'bag', 'bedding'], ['ex-pellbed', 'Pellet bedding', 'bag', 'bedding'],
  ] },
  { id: 'health', name: 'Vet + health', sp: '', items: [
    ['ex-vet', 'Vet visit', 'each', VET], ['ex-vacc', 'Vaccines', 'dose', VET], ['ex-dewormer', 'Dewormer', 'each', VET],
    ['ex-meds', 'Medicine / Supplies', 'each', VET], ['ex-testing', "Testing (CAE, Johne's, pregnancy...)", 'each', 'registration / testing'],
  ] },
  { id: 'breeding', name: 'Breeding', sp: '', items: [
    ['ex-stud', 'Stud / Breeding fee', 'each', STUD], ['ex-ai', 'AI straws / Service', 'each', STUD],
    ['ex-animals', 'Animals bought', 'head', 'animal purchase'], ['ex-chicks', 'Chicks / Poults bought', 'each', 'animal purchase'],
  ] },
  { id: 'equip', name: 'Equipment + supplies', sp: '', items: [
    ['ex-feeders', 'Feeders / Waterers', 'each', SUPPLIES], ['ex-tools', 'Tools / Small equipment', 'each', SUPPLIES],
    ['ex-cartons', 'Egg cartons', 'each', SUPPLIES], ['ex-tags', 'Ear tags / Bands', 'each', SUPPLIES],
    ['ex-heat', 'Heat lamps / Brooder', 'each', SUPPLIES],
  ] },
  { id: 'build', name: 'Buildings + fencing', sp: '', items: [
    ['ex-fence', 'Fencing / Panels', 'each', BUILD], ['ex-repairs', 'Repairs', 'each', BUILD], ['ex-lumber', 'Lumber / Building', 'each', BUILD],
  ] },
  { id: 'process', name: 'Processing + selling', sp: '', items: [
    ['ex-butcher', 'Processing', 'head', 'processing'], ['ex-packaging', 'Packaging / Labels', 'each', SUPPLIES],
    ['ex-market', 'Market fees / Booth', 'each', 'other'], ['ex-ads', 'Advertising', 'each', 'other'],
  ] },
  { id: 'vehicle', name: 'Fuel + hauling', sp: '', items: [
    ['ex-fuel', 'Fuel', 'gallon', 'fuel'], ['ex-haul', 'Hauling / Trucking', 'each', 'transport / hauling'],
  ] },
  { id: 'overhead', name: 'Utilities + overhead', sp: '', items: [
    ['ex-power', 'Electricity', 'month', 'utilities'], ['ex-water', 'Water', 'month', 'utilities'],
    ['ex-rent', 'Pasture rent / Lease', 'month', 'rent / lease'], ['ex-ins', 'Insurance', 'month', 'insurance'],
    ['ex-lic', 'Licenses / Permits', 'each', 'taxes / licenses'],
  ] },
  { id: 'shows', name: 'Shows + 4-H', sp: '', items: [
    ['ex-entry', 'Show / Entry fees', 'each', 'show / entry fees'], ['ex-reg', 'Registrations', 'each', 'registration / testing'],
  ] },
];

export const CATALOGUE: Readonly<Record<MoneyKind, readonly CatalogueGroup[]>> = { income: INCOME_ITEMS, expense: EXPENSE_ITEMS };

/** The units offered for an item of the farm's own. */
export const ITEM_UNITS: readonly string[] = [
  'each', 'lb', 'dozen', 'head', 'gallon', 'bag', 'bale', 'hanging lb', 'oz', 'skein', 'bar', 'load', 'month', 'dose', 'hive',
];
