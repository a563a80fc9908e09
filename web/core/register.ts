// The core's own cards on the pages of other subsystems.
import { roleWordsSettingsCard } from './role-words/settings-card';
import { registerCard } from './shell/card-registry';

registerCard('settings', roleWordsSettingsCard);
