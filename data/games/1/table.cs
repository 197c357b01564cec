//X7A

// A board on a cloth, under a lamp. The board's top is at z = 0; the script adds the pieces.
Root
{
	Graphics
	{
		Background Color = 0.05 0.08 0.11 1.0
	}

	Scene
	{
		Object = "GameScene"
		{
			// The pivot lies off the board's centre, which leaves room for the chat and the score list.
			Debug Camera = "GameCamera"
			{
				Position = 0.5 -2.6 0.0
				RotEuler = -0.96 0.0 0.0
				Range = 5.0 100.0 70.0
				Dolly = 24.0 34.0 44.0
			}

			Directional Light = "DLight"
			{
				RotTarget = 0.4 0.5 -1.0
				Ambient = 0.16 0.18 0.22
				Diffuse = 0.2 0.22 0.26
				Specular = 0.2 0.2 0.2
			}

			Point Light = "PLight"
			{
				Position = 0.0 -2.0 10.0
				Diffuse = 1.0 0.93 0.8
				Brightness = 1.3
				Range = 24.0
				Power = 1.0
			}

			Model Instance = "Cloth"
			{
				Model = "../games/1/model/cloth"
			}

			Model Instance = "Board"
			{
				Model = "../games/1/model/board"
			}
		}
	}
}
